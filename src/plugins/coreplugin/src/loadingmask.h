#pragma once
// The loading overlay of the centre stack and the property pop-up is the widget
// library's mask panel; createLoadingMask is the one place that makes it.

#include <coreplugin/core_global.h>

#include <korvowidgets/maskpanelwidget.h>

class QWidget;

namespace Core {
namespace Internal {

using LoadingMask = Korvo::Widgets::MaskPanelWidget;

// A hidden mask panel, child of parent.
CORE_EXPORT LoadingMask* createLoadingMask(QWidget* parent);

} // namespace Internal
} // namespace Core
