#pragma once
// The "Device Test" page on a demo device that the device server lists and the control
// layer has read (online and ready as that read leaves it), with the result records'
// pieces and the boxes the page asked.

#include <brimsk/brimskwidget.h>
#include <shippedtheme.h>

#include <control/testing/deviceread.h>
#include <model/objectbrige.h>
#include <zelkwidgets/framelessmessagebox.h>

#include "modelfixture.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace brimsktest {

inline s_Sections reading(int code, const QByteArray& value, int state = 1)
{
    s_Sections s;
    s.code = code;
    s.value = value;
    s.state = state;
    return s;
}

inline s_EachmodleData board(int slot, QVector<s_Sections> sections)
{
    s_EachmodleData b;
    b.slotId = slot;
    b.sections = std::move(sections);
    return b;
}

class BrimskPageFixture : public Model::testing::ModelFixture
{
protected:
    // How the page's boxes are answered.
    explicit BrimskPageFixture(int answer = QMessageBox::Ok) : m_answer(answer) {}

    void SetUp() override
    {
        tiventest::useShippedTheme();
        ModelFixture::SetUp();
        const auto demo = Model::testing::makeDemoDevice();
        listed = std::make_unique<control::testing::ListedDevice>(demo->getIPAddress(), demo->getSN());
        device = control::testing::readIntoList(demo);
        ASSERT_TRUE(device);
        Model::object_brige::instance()->setActiveDevice(device);
        Zelk::Widgets::testing::clearRecordedBoxes();
        const int answer = m_answer;
        Zelk::Widgets::testing::setAutoAnswer([answer](const Zelk::Widgets::testing::BoxInfo&) { return answer; });
        ASSERT_TRUE(files.isValid());
    }
    void TearDown() override
    {
        Zelk::Widgets::testing::setAutoAnswer(nullptr);
        ModelFixture::TearDown();
    }
    std::unique_ptr<Brimsk::Internal::BrimskWidget> page()
    {
        auto widget = std::make_unique<Brimsk::Internal::BrimskWidget>();
        widget->setDevicesFolder(files.path());
        widget->initPrameter();
        return widget;
    }
    // Each box asked, as "title: text".
    static QStringList boxes()
    {
        QStringList texts;
        for (const auto& box : Zelk::Widgets::testing::recordedBoxes())
            texts << box.title + ": " + box.text;
        return texts;
    }

    std::unique_ptr<control::testing::ListedDevice> listed;
    std::shared_ptr<Model::Device> device;
    QTemporaryDir files;

private:
    const int m_answer;
};

} // namespace brimsktest
