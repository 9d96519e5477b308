#pragma once
// Frameless message boxes. Tests can answer every box at once (testing::setAutoAnswer)
// instead of running its event loop; the boxes asked are recorded.

#include <zelkwidgets/framelessdialog.h>

#include <QList>
#include <QMessageBox>

#include <functional>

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
    int exec() override;

private:
    static QMessageBox::StandardButton ask(QMessageBox::Icon icon, QWidget* parent, const QString& title,
                                           const QString& text, QMessageBox::StandardButtons buttons);

    QLabel* m_text;
    QLabel* m_informative;
    QMessageBox::Icon m_icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons m_buttons = QMessageBox::Ok;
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
ZELKWIDGETS_EXPORT QList<BoxInfo> recordedBoxes();
ZELKWIDGETS_EXPORT void clearRecordedBoxes();

} // namespace testing

} // namespace Widgets
} // namespace Zelk
