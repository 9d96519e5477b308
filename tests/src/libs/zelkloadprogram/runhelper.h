#pragma once

#include "fakeproxy.h"
#include "upgradefixture.h"

#include <zelkloadprogram/nloadprogram.h>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using Zelk::WexaDEFINE::load_DeviceBase;

inline load_DeviceBase device(const QString &key, int firstAddr = 0, int modelId = 0x1A)
{
    load_DeviceBase d;
    d.m_deviceKey = key;
    d.m_firstAddr = quint8(firstAddr);
    d.m_secondAddr = 0;
    d.m_thirdAddr = 0;
    d.m_modelId = modelId;
    return d;
}

// One upgrade with a fake client, temporary files kept under a folder of the test.
struct UpgradeRun
{
    UpgradeRun()
    {
        qputenv("TMPDIR", tmp.path().toUtf8());
        proxy.addDevice(QStringLiteral("dev-1"));
        proxy.addDevice(QStringLiteral("dev-2"));
    }

    bool waitResult(int ms = 10000)
    {
        return !result.isEmpty() || result.wait(ms);
    }
    bool lastResult() const { return !result.isEmpty() && result.last().at(0).toBool(); }
    // Runs the package in the folder on the devices to its end, which must be a success.
    void runToSuccess(const QList<load_DeviceBase> &devices)
    {
        upgrade->setUpdataDevList(devices);
        ASSERT_EQ(upgrade->update(folder.path()), Zelk::Update_Started);
        ASSERT_TRUE(waitResult());
        EXPECT_TRUE(lastResult());
    }
    // Deciphered copies left anywhere under the temporary folder.
    int plainCopiesLeft() const
    {
        int n = 0;
        for (const QString &d : QDir(tmp.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            n += QDir(tmp.path() + QLatin1Char('/') + d).entryList(QDir::Files).size() + 1;
        return n;
    }

    // Where the engine's private folders go (TMPDIR of this process).
    QTemporaryDir tmp{baseTempPath() + QStringLiteral("/zlp-run-XXXXXX")};
    UpgradeFolder folder;
    FakeProxy proxy;
    std::unique_ptr<Zelk::Load::NLoadprogram> upgrade = std::make_unique<Zelk::Load::NLoadprogram>(&proxy);
    QSignalSpy result{upgrade.get(), &Zelk::Load::NLoadprogram::signal_upDataResult};
    QSignalSpy steps{upgrade.get(), &Zelk::Load::NLoadprogram::signal_updateStepChanged};
    QSignalSpy percent{upgrade.get(), &Zelk::Load::NLoadprogram::signal_upDatePercent};
    QSignalSpy refused{upgrade.get(), &Zelk::Load::NLoadprogram::signal_specialPackeCommandFailed};
};

inline QString summary(const SentPackage &p)
{
    return QStringLiteral("%1 %2 %3 %4").arg(p.kind, p.tag, p.deviceKey).arg(p.firstAddr);
}
