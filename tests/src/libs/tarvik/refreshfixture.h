#pragma once
// The demo device put through the device controller's refresh pass, with what the pass
// logged and which removals it sent.

#include "controlfixture.h"

#include <messagecapture.h>

#include <tarvik/devicecontroler.h>

#include <QString>

#include <memory>

namespace tarviktest {

class RefreshFixture : public ControlFixture
{
protected:
    // Runs the pass on the device with an empty call record, logging from now on.
    bool refresh()
    {
        m_log = std::make_unique<Model::testing::MessageCapture>();
        clearCalls();
        return Tarvik::DeviceControler(device).refreshModelInfo();
    }

    // Lines of the type the pass logged that contain the text.
    int logged(QtMsgType type, const QString& text) const { return m_log ? m_log->countContaining(type, text) : 0; }

    // Removals the pass sent for objects of the model class.
    static int removals(const QString& modelClass) { return countCalls(control::Api::Remove, modelClass); }

private:
    std::unique_ptr<Model::testing::MessageCapture> m_log;
};

} // namespace tarviktest
