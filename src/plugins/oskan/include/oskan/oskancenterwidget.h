#pragma once
// The peripheral settings page: the media servers on the left; the active server's
// properties, the "Unempty" filter and "Sync", its program tiles and the console
// preset keys on the right; one empty-state button while no server is known.

#include <oskan/oskan_global.h>

#include <korvowidgets/icenterwidget.h>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace Oskan {

class ECPresetWidget;
class MediaProgramListWidget;
class PeripheralListWidget;

namespace Internal {

class OskanCenterWidgetPrivate;

class OSKAN_EXPORT OskanCenterWidget : public Korvo::Widgets::ICenterWidget
{
    Q_OBJECT
public:
    explicit OskanCenterWidget(QWidget* parent = nullptr);
    ~OskanCenterWidget() override;

    void enterWindow() override;
    void leaveWindow() override;
    void retranslateUi() override;

    PeripheralListWidget* serverList() const;
    MediaProgramListWidget* programList() const;
    ECPresetWidget* presetKeys() const;
    QToolButton* emptyStateButton() const;
    QLabel* label(const char* objectName) const;
    OskanCenterWidgetPrivate* privatePart() const { return d; }

private:
    OskanCenterWidgetPrivate* d;
};

} // namespace Internal
} // namespace Oskan
