#pragma once
// Small rules shared by the input page, its tiles and the property pop-up pages.

#include "lindor_global.h"

#include <model/connectorconfig.h>
#include <model/input.h>

#include <korvowidgets/elidedtext.h>

#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <memory>

class QLabel;
class QWidget;

namespace Model {
class Device;
}

namespace Lindor {
namespace Internal {

// The input mode is what the user sees: the page shows, the core's current mode is the
// configuration section and its current child is the input mode.
LINDOR_EXPORT bool inputModeShown(bool pageLeft);

// The live active device, or null.
std::shared_ptr<Model::Device> liveActiveDevice();

// The first selected input, or an empty handle.
LINDOR_EXPORT Model::weak_RInput firstSelectedInput();

// The size a preview shows its frame at, for the core to bring the frame to: the
// preview's own once it is shown, none before (the frame then stays whole, as no layout
// has sized the preview yet).
QSize shownSize(const QWidget* preview);

// The name of the connector kind of the input's first connector (empty without one).
QString connectorTypeName(const Model::weak_RInput& input);

// The active device's online inputs by key number.
LINDOR_EXPORT QList<Model::weak_RInput> onlineInputsByKey(const std::shared_ptr<Model::Device>& device);

// Drops every connection from the model signals of the device's inputs to `receiver`.
void disconnectDeviceInputs(const std::shared_ptr<Model::Device>& device, QObject* receiver);

// The size of the input's picture: the connector's actual size while it has a signal,
// else the active size of its stored timing.
LINDOR_EXPORT QSize inputPictureSize(const Model::weak_RInput& input);

// The connector information of the input's first connector on an input card; false
// without a connector or without a record.
LINDOR_EXPORT bool inputConnectorInfo(const Model::weak_RInput& input, Model::s_ConnectorInfo& info);

// Some screen whose PGM is frozen shows the input on a PGM layer.
LINDOR_EXPORT bool shownOnFrozenProgram(const std::shared_ptr<Model::Device>& device, const Model::weak_RInput& input);

// The input shows on either multiviewer.
bool shownOnMultiviewer(const std::shared_ptr<Model::Device>& device, Model::weak_RInput input);

// Relabels the input's multiviewer windows and AUX layers after a rename; logs a refusal
// (an input on no multiviewer is not one).
void relabelInput(const std::shared_ptr<Model::Device>& device, const Model::weak_RInput& input, bool critical);

// The warning that a timing needs more bandwidth than the connector carries, with both
// figures, over `parent`.
void showBandwidthTip(QWidget* parent, quint32 maxBand, quint64 bandwidth);
// A refused timing over `parent`, in the same box: title "Tip", the reason and details.
void showTimingRefusal(QWidget* parent, const QString& reason, const QString& details = QString());

// Texts from the device go into labels as plain text, and into tool tips escaped.
void setPlainLabel(QLabel* label, const QString& text);
using Korvo::Widgets::plainToolTip;

} // namespace Internal
} // namespace Lindor
