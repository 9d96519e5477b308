#pragma once
// The destination mode's property pop-up on the demo device: the frame shown (not run
// modally) with the mode's page, entered, and its detail view filled.

#include "destinationfixture.h"

#include <control/callrecord.h>
#include <model/output.h>

#include <QPoint>

#include <string>
#include <vector>

class ScreenDetailView;
namespace Core {
class PropertyPopupPlaceHolder;
}
namespace Destination {
namespace Internal {
class DestinationSupplementWidget;
}
} // namespace Destination
namespace Model {
class Screen;
class ScreenBase;
}

class PopupFixture : public DestinationFixture
{
protected:
    void TearDown() override;

    Destination::Internal::DestinationSupplementWidget* openPopup();
    ScreenDetailView* view() const;
    // Lets every deferred step of the pop-up run.
    static void settleLong();
    std::shared_ptr<Model::Screen> screen(int index) const;
    Model::weak_ROutput output(int keyNo) const;
    void activateScreen(const std::shared_ptr<Model::Screen>& screen);
    // The updates of one output recorded so far.
    std::vector<control::CallRecord> outputUpdates(const Model::Output* output) const;
    static QPoint sentOrigin(const control::CallRecord& call);
    // Refuses every device update of an output that carries this key.
    static void refuseOutputKey(int key);
    // The canvas items, other than the output tiles, that reach beyond the rectangle around
    // the screen's tiles ("" when none).
    std::string itemsDrawnBesideTheTiles(const std::shared_ptr<Model::ScreenBase>& screen) const;

    Core::PropertyPopupPlaceHolder* m_frame = nullptr;
    Destination::Internal::DestinationSupplementWidget* m_host = nullptr;
};
