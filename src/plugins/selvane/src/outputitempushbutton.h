#pragma once
// One output of the active device as a tile: name, connector type, number, screen,
// resolution and position, with the active and busy looks. A click selects the output;
// a double click opens its property pop-up.

#include <QPushButton>

class QLabel;

namespace Selvane {
namespace Internal {

class OutputItemPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit OutputItemPushButton(QWidget* parent = nullptr);

    void setOutputKey(int type, quint8 keyNo);
    void setSelected(bool selected) { setFlat(selected); }
    void updateBusyStyle(bool busy);
    // Texts that follow the language: the position caption.
    void retranslateUi();

    int outputType() const { return m_type; }
    quint8 keyNo() const { return m_keyNo; }
    QLabel* titleLabel() const { return m_titleLabel; }
    QLabel* typeLabel() const { return m_typeLabel; }
    QLabel* indexLabel() const { return m_indexLabel; }
    QLabel* screenLabel() const { return m_screenLabel; }
    QLabel* resolutionLabel() const { return m_resolutionLabel; }
    QLabel* positionLabel() const { return m_positionLabel; }

    static constexpr int kTitleWidth = 145;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void clearLabels();
    void setActiveStyle(bool active);

    int m_type = 1;
    quint8 m_keyNo = 255;
    QLabel* m_titleLabel;
    QLabel* m_typeLabel;
    QLabel* m_indexLabel;
    QLabel* m_screenLabel;
    QLabel* m_resolutionLabel;
    QLabel* m_positionLabel;
};

} // namespace Internal
} // namespace Selvane
