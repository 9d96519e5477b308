#pragma once
// The General page of the input pop-up: name, connector kind and capacity, resolution,
// colour space and bit depth (shown only), crop, and HDCP.

#include "lindor_global.h"

#include <coreplugin/propertypopupsubwidget.h>

#include <model/input.h>

#include <QRect>

#include <memory>

class QButtonGroup;

namespace Ui {
class InputGeneralContent;
}

namespace Model {
class Connector;
}

namespace Korvo {
namespace Widgets {
class ThumbnailWidget;
}
} // namespace Korvo

namespace Lindor {
namespace Internal {

class InputSupplementWidget;

class LINDOR_EXPORT InputSupplementGeneral : public Core::PropertyPopupSubWidget
{
    Q_OBJECT
public:
    explicit InputSupplementGeneral(QWidget* parent = nullptr);
    ~InputSupplementGeneral() override;

    void retranslateUi() override;
    void enterWindow() override;
    void leaveWindow() override;

    void setThumbnailWidget(Korvo::Widgets::ThumbnailWidget* thumbnail);

    Ui::InputGeneralContent* ui() const { return m_ui; }
    double cropRatio() const { return m_cropRatio; }
    QRect lastCropRect() const { return m_lastCropRect; }
    Model::weak_RInput input() const { return m_input; }

    static QString colorSpaceText(int id);
    static QString bitDepthText(int id);

public slots:
    void slot_selectedInputsChanged();
    void slot_ValueChange();
    void slot_HDCPtoggled(int nParamer);
    void slot_colorButtonClicked(int id);
    void slot_BitDepthButtonClicked(int id);
    void slot_InterceptValueChange(QRect thisRect);
    void slot_EditNameFinished();
    void setInputNameToolTip();
    void slot_CheckBoxCheck(bool bParamer);
    void slot_Lock(bool bParamer);
    void slot_ResetButton();

private slots:
    void resetCropCheckBoxState();
    void resetHDCPCheckBoxState();
    void slotConnectorSignalChanged(std::weak_ptr<Model::Connector> connector);

private:
    void initWidgets();
    void createConnects();
    void destroyConnects();
    void createInputConnects();
    void destroyInputConnects();
    void updateInputInformation();
    void updateCropParameters();
    void checkFrozenProgram();
    void initHDCPParamter();
    bool isCropAllowed() const;
    QSize inputResolution() const;
    static QSize resolutionOf(const Model::weak_RInput& input);
    void updateThumbnail(bool cropEnabled);
    void updateDragging();
    void setHDCPVisible(bool visible);
    void showColorSpace(int id);
    void showBitDepth(int id);
    QString capacityText() const;
    static bool isValidInputName(const QString& name);
    InputSupplementWidget* findSupplementWidget() const;
    // Writes the crop of every selected input: the rectangle fitted to each input's own
    // size and its own ratio. False when the device refused one of them.
    bool writeCrop(const QRect& rect);

    Model::weak_RInput m_input;
    QButtonGroup* m_colorSpaceGroup = nullptr;
    QButtonGroup* m_bitDepthGroup = nullptr;
    Korvo::Widgets::ThumbnailWidget* m_thumbnail = nullptr;
    double m_cropRatio = 1.0;
    QRect m_lastCropRect;
    Ui::InputGeneralContent* m_ui = nullptr;
};

} // namespace Internal
} // namespace Lindor
