#pragma once

// The demo device, offline and active, beside folders of the test's own: the set-up of
// the project export and import tests.

#include "harrowktestsupport.h"

#include <modelfixture.h>

#include <control/testing/deviceread.h>
#include <coreplugin/icore.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace harrowktest {

class DemoDeviceFixture : public Model::testing::ModelFixture
{
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        m_documents.emplace();
        ASSERT_TRUE(m_documents->isValid());
        QDir(Core::ICore::deviceConfigFilePath()).removeRecursively();
        QDir(Core::ICore::ExtractJsonPath()).removeRecursively();
        ASSERT_TRUE(m_out.isValid());
        m_device = Model::testing::makeDemoDevice();
        Model::DeviceList::instance()->append(m_device);
        Model::object_brige::instance()->setActiveDevice(m_device);
    }

    void TearDown() override
    {
        // Changes made on the worker threads reach the GUI thread's receivers queued:
        // deliver them while their devices still live.
        QCoreApplication::processEvents();
        ModelFixture::TearDown();
        m_documents.reset();
    }

    // The demo device comes online as found and read by the control layer: the read
    // device, online and ready, takes the offline copy's place.
    void readOnline()
    {
        Model::DeviceList::instance()->remove(m_device);
        m_device = control::testing::readIntoList(Model::testing::makeDemoDevice());
        ASSERT_TRUE(m_device && m_device->getDeviceOnlineFlag());
        Model::object_brige::instance()->setActiveDevice(m_device);
    }

    std::optional<OwnDocuments> m_documents;
    QTemporaryDir m_out;
    std::shared_ptr<Model::Device> m_device;
};

} // namespace harrowktest
