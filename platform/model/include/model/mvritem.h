/*
 * Describes one window by a type, three source references and its drawing settings. The source is
 * set through setPtr(), from an input or from a screen with a bus type, and read back either as an
 * any or through one typed getter per kind. Geometry, border and label setters compare first and
 * emit one general signal on a real change. The owning multiviewer is known only weakly, and
 * linking to it is silent.
 */
#pragma once
// One multiviewer window: its source (an input, or a screen's PGM or PVW bus), its
// geometry, border and under-monitor label.

#include <model/input.h>
#include <model/layer.h>
#include <model/pgm.h>
#include <model/pvw.h>

#include <publicfiles/any.h>

#include <QByteArray>
#include <QColor>
#include <QObject>
#include <QPoint>
#include <QRect>

#include <memory>

namespace Model {

class MVR;
class Screen;

class MODEL_EXPORT MVRItem : public QObject, public std::enable_shared_from_this<MVRItem>
{
    Q_OBJECT
public:
    // 1 and 2 match Layer::PGMScene and Layer::PVWScene, but 0 is an input here and NoScene there,
    // so a plain cast is wrong for 0.
    enum Type { InputWindow = 0, PGMWindow = 1, PVWWindow = 2, InvalidWindow = 3 };
    enum WindowSizeMode { FreeSize = 0, FixedRatio = 1 };
    // 4 and 11 have no name. PVW comes before PGM here, the reverse of Type: 12 + PGMWindow is 13,
    // which is SourceScreenPVW, so choose the value by name and not by adding.
    enum ParameterType {
        OrgPoint = 0,
        UMDText = 1,
        UMDEnable = 2,
        UMDColor = 3,
        BorderColor = 5,
        WindowRect = 6,
        SizeMode = 7,
        SelectEnable = 8,
        BorderWidth = 9,
        BorderHeight = 10,
        SourceInput = 12,
        SourceScreenPVW = 13,
        SourceScreenPGM = 14,
        LabelChanged = 15,
        FullDetail = 16,
        SelectedLayers = 17
    };

    explicit MVRItem(QObject* parent = nullptr);
    ~MVRItem() override;

    uchar getWindowKeyNo() const { return m_windowKeyNo; }
    void setWindowKeyNo(uchar keyNo) { change(m_windowKeyNo, keyNo); }
    Type getType() const { return m_type; }
    // Changes the type alone; the source references stay as they are, so this does not give the
    // window another source.
    void setType(Type type) { change(m_type, type); }
    // The source's name: the input's, or the screen's with "-PGM" or "-PVW".
    QString getName() const;

    // Holds a weak_RInput (type 0), weak_RPGM (1) or weak_RPVW (2); empty when none.
    any getPtr() const;
    void setPtr(const weak_RInput& input);
    void setPtr(const std::shared_ptr<Screen>& screen, Type type);
    // This and the next two getters return plain pointers that own nothing and do not look at the
    // type. Use them at once instead of storing them.
    Input* getInputSource() const { return m_input.data(); }
    PGM* getPGMSource() const { return m_pgm.data(); }
    PVW* getPVWSource() const { return m_pvw.data(); }
    std::shared_ptr<Screen> getSourceScreen() const;

    std::shared_ptr<MVR> getParent() const { return m_parent.lock(); }
    void setParent(const std::weak_ptr<MVR>& mvr) { m_parent = mvr; }
    // Drops the source and the use it counted.
    virtual void release();
    bool checkData() const;

    QRect getWindowRect() const { return m_windowRect; }
    void setWindowRect(const QRect& rect) { change(m_windowRect, rect); }
    QPoint getOrgPoint() const { return m_orgPoint; }
    void setOrgPoint(const QPoint& point) { change(m_orgPoint, point); }
    WindowSizeMode getWindowSizeMode() const { return m_sizeMode; }
    void setWindowSizeMode(WindowSizeMode mode) { change(m_sizeMode, mode); }
    bool getSelectEnable() const { return m_selectEnable; }
    void setSelectEnable(bool enable) { change(m_selectEnable, enable); }
    QColor getBorderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& color) { change(m_borderColor, color); }
    int getBorderWidth() const { return m_borderWidth; }
    void setBorderWidth(int width) { change(m_borderWidth, width); }
    int getBorderHeight() const { return m_borderHeight; }
    void setBorderHeight(int height) { change(m_borderHeight, height); }

    QString getUMD() const { return m_umd; }
    // Text and enable flag are independent: switching the label off keeps its text for the next
    // time.
    void setUMD(const QString& text) { change(m_umd, text); }
    bool getUMDEnable() const { return m_umdEnable; }
    void setUMDEnable(bool enable) { change(m_umdEnable, enable); }
    QColor getUMDColor() const { return m_umdColor; }
    void setUMDColor(const QColor& color) { change(m_umdColor, color); }
    QRect getUMDWindowRect() const { return m_umdRect; }
    void setUMDWindowRect(const QRect& rect) { change(m_umdRect, rect); }
    QSize getMinimalUMDSize() const { return m_minimalUMDSize; }
    void setMinimalUMDSize(const QSize& size) { change(m_minimalUMDSize, size); }
    QByteArray getBinary() const { return m_binary; }
    void setBinary(const QByteArray& binary) { change(m_binary, binary); }

signals:
    void signal_ModelChanged();

private:
    // Emits after the assignment, so a slot reads the new value; setting an equal value sends
    // nothing.
    template<class T>
    void change(T& field, const T& value)
    {
        if (assignIfChanged(field, value))
            emit signal_ModelChanged();
    }
    void dropSource();

    uchar m_windowKeyNo = 0;
    // A new window starts as InvalidWindow and has no source until one is set.
    Type m_type = InvalidWindow;
    weak_RInput m_input;
    weak_RPGM m_pgm;
    weak_RPVW m_pvw;
    // Weak, because the multiviewer holds its windows by shared_ptr; getParent() gives null once
    // it is gone.
    std::weak_ptr<MVR> m_parent;
    QRect m_windowRect;
    QPoint m_orgPoint;
    WindowSizeMode m_sizeMode = FreeSize;
    bool m_selectEnable = true;
    // Invalid until set, as a default QColor is, and so is the label colour.
    QColor m_borderColor;
    int m_borderWidth = 0;
    int m_borderHeight = 0;
    QString m_umd;
    bool m_umdEnable = false;
    QColor m_umdColor;
    QRect m_umdRect;
    QSize m_minimalUMDSize;
    QByteArray m_binary;
};

} // namespace Model

Q_DECLARE_METATYPE(Model::MVRItem::ParameterType)
Q_DECLARE_METATYPE(Model::MVRItem::WindowSizeMode)
Q_DECLARE_METATYPE(std::shared_ptr<Model::MVRItem>)
