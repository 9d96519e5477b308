#pragma once
// What the window tests of the project file page share: the demo device's pictures in the
// install's picture store. Header only.
#include <demodevice.h>
#include <tiveninstall.h>

#include <model/device.h>
#include <model/materail.h>

#include <QDir>
#include <QFile>

namespace harrowktest {

// The emulated device answers no picture query, and Save Project packs the device's
// pictures from the window's picture store: the install's store holds the demo device's
// pictures, as after an earlier session with the device. The demo device stores them in
// this process's store (the home's ".images", named by their keys).
inline bool storeDemoPictures(const tiventest::TivenInstall& install)
{
    const auto demo = Model::testing::makeDemoDevice();
    const QDir from(QDir::home().filePath(".images"));
    const QDir to(install.path("home/.images"));
    if (!QDir().mkpath(to.path()))
        return false;
    for (const auto& materials : {demo->getBKGs(), demo->getLogos()})
        for (const Model::weak_materail& material : materials) {
            const QString key = material.data() ? material.data()->imageKey() : QString();
            if (key.isEmpty() || !QFile::copy(from.filePath(key), to.filePath(key)))
                return false;
        }
    return true;
}

} // namespace harrowktest
