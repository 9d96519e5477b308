#pragma once
// One key of the preset grid: shows the slot number or the stored preset's name, a strip
// telling PVW from PGM (and AUX), a cover button and a pencil for renaming. It decides
// nothing itself and reports the user's wishes as signals carrying its index.

#include <mordane/mordane_global.h>

#include <model/preset.h>

#include <QPushButton>

class QAction;
class QGestureEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;

namespace Korvo {
namespace Widgets {
class FixedBitLineEditEx;
}
} // namespace Korvo

namespace Mordane {

class MORDANE_EXPORT PresetWidgetItem : public QPushButton
{
    Q_OBJECT
public:
    explicit PresetWidgetItem(QWidget* parent = nullptr);
    ~PresetWidgetItem() override;

    void setPresetIndex(int index);
    int getPresetIndex() const { return m_index; }
    void setPresetName(const QString& name);
    QString getPresetName() const;
    void setPresetType(Model::Preset::PresetType type);
    Model::Preset::PresetType getPresetType() const { return m_type; }
    void setHasPreset(bool holds);
    bool getHasPreset() const { return m_hasPreset; }
    void setEditNameStatus(bool shown);
    bool editNameStatus() const { return m_nameShown; }
    void setSelected(bool selected);
    void setAuxEnable(bool aux);
    bool isAux() const { return m_aux; }
    void setKeyValue(int page, int key);
    int getPage() const { return m_page; }
    int getKeyValue() const { return m_keyValue; }
    void clearItem();
    static QString geteElidedText(const QFont& font, const QString& text, int width);

    // Children, for the page and tests.
    QLabel* nameLabel() const { return m_label; }
    QLabel* typeStrip() const { return m_strip; }
    QLabel* typeMark() const { return m_typeMark; }
    QLabel* auxMark() const { return m_auxMark; }
    QLineEdit* nameEditor() const;
    QLineEdit* pencil() const { return m_pencil; }
    QToolButton* coverButton() const { return m_cover; }
    QMenu* menu() const { return m_menu; }
    // The actions the menu offers now (after a right click set it up).
    QList<QAction*> menuActions() const;
    void prepareMenu();

public slots:
    virtual void retranslateUi();

signals:
    void sig_PrestNameEdit(int nKey, const QString& strName);
    void sig_PresetFunctionItem(QWidget* pWidget);
    void sig_PresetSelectItem(int nID);
    void sigal_SavePVW();
    void sigal_SavePGM();
    void sigal_Clear();

public slots:
    void slot_EidtNameButton();
    void slot_EidtFinshed();
    void slot_CoverButton();
    void slot_actionToggled(QAction* pAction);

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void gestureEvent(QGestureEvent* e);

private:
    void applyTypeColour();
    void setTexts(const QString& editor, const QString& label);
    void restyle(QWidget* widget);
    void styleNameAndKey(const QString& nameSheet, const QString& keySheet);
    void onMenuHide();

    int m_index = 0;
    QString m_name;
    Model::Preset::PresetType m_type = Model::Preset::FromPVW;
    bool m_hasPreset = false;
    bool m_nameShown = true;
    bool m_aux = false;
    // Set while the key's right-click menu and what was chosen from it run.
    bool m_inContextMenu = false;
    int m_page = 0;
    int m_keyValue = 40;

    QToolButton* m_cover = nullptr;
    QToolButton* m_coverFace = nullptr;
    QLineEdit* m_pencil = nullptr;
    Korvo::Widgets::FixedBitLineEditEx* m_editor = nullptr;
    QLabel* m_label = nullptr;
    QLabel* m_strip = nullptr;
    QLabel* m_auxMark = nullptr;
    QLabel* m_typeMark = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_savePVW = nullptr;
    QAction* m_savePGM = nullptr;
    QAction* m_clear = nullptr;
};

} // namespace Mordane
