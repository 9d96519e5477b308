#pragma once
// Frameless message boxes: the title, the text and one button per standard button asked
// for (Yes, No, Cancel, OK and the rest), with the answer the pressed button's value.
// Closing the box (its title bar or Escape) answers Cancel when Cancel is among its
// buttons, otherwise no button. Tests can answer every box at once
// (testing::setAutoAnswer) instead of running its event loop, or have each box handed
// to them while it runs (testing::setShownHandler); the boxes asked are recorded.

#include <zelkwidgets/framelessdialog.h>

#include <QList>
#include <QMap>
#include <QMessageBox>

#include <functional>

class QAbstractButton;

namespace Zelk {
namespace Widgets {

class ZELKWIDGETS_EXPORT FramelessMessageBox : public FramelessDialog
{
    Q_OBJECT
public:
    explicit FramelessMessageBox(QWidget* parent = nullptr);

    static QMessageBox::StandardButton warning(QWidget* parent, const QString& title, const QString& text,
                                               QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                               QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton information(QWidget* parent, const QString& title, const QString& text,
                                                   QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                                   QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

    void setText(const QString& text);
    QString text() const;
    void setInformativeText(const QString& text);
    void setIcon(QMessageBox::Icon icon) { m_icon = icon; }
    QMessageBox::Icon icon() const { return m_icon; }
    void setStandardButtons(QMessageBox::StandardButtons buttons);
    QMessageBox::StandardButtons standardButtons() const { return m_buttons; }
    // The button the box shows for a standard button; null when it shows none.
    QPushButton* button(QMessageBox::StandardButton which) const;
    // The buttons shown, left to right.
    QList<QAbstractButton*> buttons() const;
    // Which button Enter presses; NoButton: none does, and no button takes the part
    // when it has the focus. Without a call the first button is the automatic default.
    void setDefaultButton(QMessageBox::StandardButton which);
    int exec() override;

public slots:
    void reject() override;

private:
    static QMessageBox::StandardButton ask(QMessageBox::Icon icon, QWidget* parent, const QString& title,
                                           const QString& text, QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton);
    void answer(QMessageBox::StandardButton which);
    static QString buttonText(QMessageBox::StandardButton which);

    QLabel* m_text;
    QLabel* m_informative;
    QMessageBox::Icon m_icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons m_buttons = QMessageBox::Ok;
    // The buttons made for standard buttons beyond the dialog's own two.
    QMap<QMessageBox::StandardButton, QPushButton*> m_extra;
    int m_answer = QMessageBox::NoButton;
};

namespace testing {

struct BoxInfo
{
    QString title;
    QString text;
    QString informativeText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// While set, every box is recorded and answered with the function's result.
ZELKWIDGETS_EXPORT void setAutoAnswer(std::function<int(const BoxInfo&)> answer);
// While set (and no auto answer is), every box is recorded, runs its own event loop and
// is handed to the function once that loop runs, so a test answers it as a user does.
ZELKWIDGETS_EXPORT void setShownHandler(std::function<void(FramelessMessageBox*)> handler);
ZELKWIDGETS_EXPORT QList<BoxInfo> recordedBoxes();
ZELKWIDGETS_EXPORT void clearRecordedBoxes();

} // namespace testing

} // namespace Widgets
} // namespace Zelk
