#pragma once
// The small pop-up a touch tap-and-hold opens next to a preset key: "Save PVW" and, while
// the key holds a preset, "Clear". A press hands the request on and closes the pop-up.

#include <mordane/mordane_global.h>

#include <QDialog>

class QFrame;
class QPushButton;

namespace Mordane {

class MORDANE_EXPORT PresetFunctionWidget : public QDialog
{
    Q_OBJECT
public:
    explicit PresetFunctionWidget(QWidget* parent = nullptr);

    void setClearVisible(bool visible);
    QPushButton* savePVWButton() const { return m_savePVW; }
    QPushButton* clearButton() const { return m_clear; }

signals:
    void sig_SavePVW();
    void sig_Clear();

public slots:
    void slot_SavePVW();
    void slot_Clear();

private:
    QPushButton* m_savePVW = nullptr;
    QPushButton* m_clear = nullptr;
    QFrame* m_frame = nullptr;
};

} // namespace Mordane
