#pragma once
// The VPU setting form: the slot resource view of the active device's output cards and
// the Apply and Clear buttons. Apply turns the dragged resource counts into VPU
// bindings, Clear releases every binding; both rebuild the view from the model.

#include <QWidget>

#include <memory>

class Jastro;

namespace Ui {
class VPUSettingWidget;
}

namespace Selvane {
namespace Internal {
class VpuOperations;
}
} // namespace Selvane

class VPUSettingWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VPUSettingWidget(QWidget* parent = nullptr);
    ~VPUSettingWidget() override;

    virtual void retranslateUi();

    Jastro* resourceView() const { return m_resourceView.get(); }
    // Rebuilds the view from the model once, shortly after, however often it is asked.
    void scheduleRebuild();
    int rebuildCount() const { return m_rebuilds; }
    // The device calls Apply and Clear make (the device controller's by default).
    void setOperations(std::unique_ptr<Selvane::Internal::VpuOperations> operations);

public slots:
    void on_buttonClear_clicked();
    void on_buttonApply_clicked();

private:
    void showFailure(const QString& failure);

    Ui::VPUSettingWidget* ui;
    std::unique_ptr<Jastro> m_resourceView;
    std::unique_ptr<Selvane::Internal::VpuOperations> m_operations;
    bool m_rebuildPending = false;
    int m_rebuilds = 0;
};
