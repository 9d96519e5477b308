#pragma once
// The function-mode page of the console pop-up: the number, function and transition keys
// of the console with their LEDs and OLED texts, and the console T-bar mirrored on a
// disabled slider. Keys send the console's press and release codes.

#include <vantrel/vantrel_global.h>

#include <model/modelenums.h>

#include <QWidget>

#include <array>
#include <unordered_map>

class QToolButton;

namespace Korvo {
namespace Widgets {
class QzDropButton;
class TextTicker;
class tbar;
} // namespace Widgets
} // namespace Korvo

namespace Vantrel {
namespace Internal {

class VANTREL_EXPORT SupplementFunctionMode : public QWidget
{
    Q_OBJECT
public:
    explicit SupplementFunctionMode(QWidget* parent = nullptr);
    ~SupplementFunctionMode() override;

    // Called each time the pop-up page is entered.
    void refreshState();

    QWidget* buttonOfKey(int key) const;
    Korvo::Widgets::TextTicker* oledLabel(int slot) const;
    Korvo::Widgets::tbar* tbarWidget() const { return m_tbar; }
    int keyButtonCount() const { return int(m_keyButtons.size()); }

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void slot_updateKeyPanel(const QString&) {}
    void slot_buttonPressed(QToolButton* button);
    void slot_buttonReleased(QToolButton* button);
    void slot_ECKeyClicked(uint key);
    void slot_TBarProcessChanged(double process);
    void slot_tbarDirectionChanged();
    void slot_swapPGMEnableChanged(bool enable);
    void slot_activeScreenChanged() {}

public:
    // The switch effect a text dropped on the wipe key names (its last comma-separated field),
    // or -1 when it names none of the effects the key offers.
    static int wipeEffectOf(const QString& text);
    // Sets the dropped effect on the active screen; false when refused or nothing is active.
    bool applyWipeDrop(const QString& text);

private:
    // The keys' and tabs' texts in the current language.
    void retranslateUi();
    void buildForm();
    void registerKeyWidgets(QWidget* root);
    unsigned keyOfButton(const QObject* button) const;
    void setKeyColor(Model::QzLedColor colour, QWidget* button);
    void setOledText(const QString& text, int key);
    void refreshKey(unsigned key);
    void initConnections();

    std::unordered_map<int, Korvo::Widgets::QzDropButton*> m_keyButtons;
    std::unordered_map<int, Korvo::Widgets::TextTicker*> m_oledLabels;
    std::array<int, 50> m_functionKeys{};
    Korvo::Widgets::tbar* m_tbar = nullptr;
};

} // namespace Internal
} // namespace Vantrel
