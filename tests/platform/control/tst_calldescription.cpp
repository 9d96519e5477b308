// How a device call names its objects and values: the reference (class, key, owner) the
// device commands carry, the device the call is routed to, and the printed forms.

#include <modelfixture.h>

#include <control/calldescription.h>

#include <model/auxscreen.h>
#include <model/connector.h>
#include <model/mvr.h>
#include <model/mvritem.h>
#include <model/preset.h>
#include <model/slot.h>

#include <QColor>

#include <gtest/gtest.h>

namespace {

using namespace Model;
using control::kNoObjectKey;
using Model::testing::ModelFixture;

class CallDescription : public ModelFixture
{
};

struct Expected
{
    const std::type_info* type;
    const void* object;
    const char* className;
    quint32 key;
    quint32 owner;
    QString identity;
    bool onDevice;
};

void expectDescribed(const Expected& e, const QString& deviceIp)
{
    const control::ObjectRecord r = control::detail::describeObject(*e.type, e.object);
    EXPECT_FALSE(r.isNull);
    EXPECT_EQ(r.address, e.object);
    EXPECT_EQ(r.identity, e.identity);
    ASSERT_EQ(r.keys.size(), 1u);
    EXPECT_EQ(r.keys.front().className, QLatin1String(e.className));
    EXPECT_EQ(r.keys.front().key, e.key);
    EXPECT_EQ(r.keys.front().owner, e.owner);
    EXPECT_EQ(r.deviceIp, e.onDevice ? deviceIp : QString());
    EXPECT_EQ(r.device.expired(), !e.onDevice);
}

// Every model class is named by the reference the device commands give it, and every
// object that belongs to a device routes the call to that device.
TEST_F(CallDescription, everyModelObjectIsNamedByItsReferenceAndRoutedToItsDevice)
{
    const auto device = Model::testing::makeDemoDevice();
    device->setId(7);
    const QString ip = device->getIPAddress();
    const auto screen2 = device->getScreens().at(1);
    const auto layer = screen2->getPVWLayers().front();
    const auto aux = device->getAuxScreens().front();
    const auto auxPvw = aux->getPVWLayers().front();
    const auto auxPgm = aux->getPGMLayers().front();
    const Input* input = device->findInput(5).data();
    const Output* output = device->findOutput(6).data();
    const auto mvr2 = device->getMVR2();
    const Materail* bkg = device->findBKG(0).data();
    const Materail* logo = device->findLogo(0).data();
    const auto preset = device->findPreset(2);
    const auto slot = device->getSlots().at(3);
    const auto connector = slot->getConnectors().at(2);
    const auto window = device->getMVR1()->getItems().at(3);
    const IOProperty* asIo = output;
    const ScreenBase* asBase = screen2.get();
    ASSERT_TRUE(input && output && bkg && logo && preset && mvr2);
    // The keys below differ from each other, so that one taken for another shows.
    ASSERT_NE(layer->getUniqueNo(), layer->getKeyNo());
    ASSERT_NE(screen2->getKeyNo(), aux->getKeyNo());
    ASSERT_NE(window->getWindowKeyNo(), 0);

    const auto quote = [](const QString& s) { return QLatin1Char('\'') + s + QLatin1Char('\''); };
    const Expected rows[] = {
        {&typeid(Device), device.get(), "Model::Device", 7, kNoObjectKey,
         QStringLiteral("Device %1 '%2'").arg(ip, device->getName()), true},
        {&typeid(Screen), screen2.get(), "Model::Screen", screen2->getKeyNo(), kNoObjectKey,
         QStringLiteral("Screen %1 ").arg(screen2->getKeyNo()) + quote(screen2->getName()), true},
        {&typeid(ScreenBase), asBase, "Model::ScreenBase", screen2->getKeyNo(), kNoObjectKey,
         QStringLiteral("Screen %1 ").arg(screen2->getKeyNo()) + quote(screen2->getName()), true},
        {&typeid(AuxScreen), aux.get(), "Model::AuxScreen", aux->getKeyNo(), kNoObjectKey,
         QStringLiteral("AuxScreen %1 ").arg(aux->getKeyNo()) + quote(aux->getName()), true},
        {&typeid(Layer), layer.get(), "Model::Layer", layer->getUniqueNo(), screen2->getKeyNo(),
         QStringLiteral("Layer %1 'Layer 1' on screen %2").arg(layer->getKeyNo()).arg(screen2->getKeyNo()), true},
        {&typeid(AuxLayer), auxPvw.get(), "Model::AuxLayer", quint32(auxPvw->getKeyNo()) + 256u * 2u, aux->getKeyNo(),
         QStringLiteral("AuxLayer %1 ").arg(auxPvw->getKeyNo()) + quote(auxPvw->getName())
             + QStringLiteral(" on AUX screen %1").arg(aux->getKeyNo()),
         true},
        {&typeid(AuxLayer), auxPgm.get(), "Model::AuxLayer", quint32(auxPgm->getKeyNo()) + 256u, aux->getKeyNo(),
         QStringLiteral("AuxLayer %1 ").arg(auxPgm->getKeyNo()) + quote(auxPgm->getName())
             + QStringLiteral(" on AUX screen %1").arg(aux->getKeyNo()),
         true},
        {&typeid(Input), input, "Model::Input", 5, kNoObjectKey, QStringLiteral("Input 5 ") + quote(input->getName()), true},
        {&typeid(Output), output, "Model::Output", 6, kNoObjectKey, QStringLiteral("Output 6 ") + quote(output->getName()),
         true},
        {&typeid(IOProperty), asIo, "Model::IOProperty", 6, kNoObjectKey,
         QStringLiteral("Output 6 ") + quote(output->getName()), true},
        {&typeid(MVR), mvr2.get(), "Model::MVR", mvr2->getKeyNo(), kNoObjectKey,
         QStringLiteral("MVR %1 'MVR 2'").arg(mvr2->getKeyNo()), true},
        {&typeid(Materail), bkg, "Model::Materail", bkg->getKeyNo(), 0, QStringLiteral("BKG %1 'BKG-1'").arg(bkg->getKeyNo()),
         true},
        {&typeid(Materail), logo, "Model::Materail", logo->getKeyNo(), 1,
         QStringLiteral("LOGO %1 'LOGO-1'").arg(logo->getKeyNo()), true},
        // A preset is not reached through an owner: it routes nowhere by itself.
        {&typeid(Preset), preset.get(), "Model::Preset", 2, kNoObjectKey, QStringLiteral("Preset 2 'Preset 2'"), false},
        {&typeid(Slot), slot.get(), "Model::Slot", 3, kNoObjectKey, QStringLiteral("Slot 3"), true},
        {&typeid(Connector), connector.get(), "Model::Connector", 2, 3, QStringLiteral("Connector 3-2"), true},
        {&typeid(MVRItem), window.get(), "Model::MVRItem", window->getWindowKeyNo(), device->getMVR1()->getKeyNo(),
         QStringLiteral("MVR window %1").arg(window->getWindowKeyNo()), true},
    };
    for (const Expected& row : rows) {
        SCOPED_TRACE(row.identity.toStdString());
        expectDescribed(row, ip);
    }
}

// AUX layers of one number on PVW and on PGM, and a screen object that stands for an AUX
// screen, are told apart from the objects they would otherwise be taken for.
TEST_F(CallDescription, auxObjectsAreNotTakenForTheirNamesakes)
{
    const auto device = Model::testing::makeDemoDevice();
    const auto aux = device->getAuxScreens().front();
    const auto pvw = aux->getPVWLayers().front();
    const auto pgm = aux->getPGMLayers().front();
    ASSERT_EQ(pvw->getKeyNo(), pgm->getKeyNo());
    const auto pvwKey = control::detail::objectKey(typeid(AuxLayer), pvw.get());
    const auto pgmKey = control::detail::objectKey(typeid(AuxLayer), pgm.get());
    EXPECT_NE(pvwKey.key, pgmKey.key);

    Screen standIn;
    standIn.setKeyNo(4);
    standIn.setScreenType(ScreenBase::AuxScreenType);
    for (const std::type_info* type : {&typeid(Screen), &typeid(ScreenBase)}) {
        SCOPED_TRACE(control::detail::typeName(*type).toStdString());
        const auto key = control::detail::objectKey(*type, &standIn);
        EXPECT_EQ(key.className, QStringLiteral("Model::AuxScreen"));
        EXPECT_EQ(key.key, standIn.getKeyNo());
    }
    const auto normal = control::detail::objectKey(typeid(Screen), device->findScreen(0).get());
    EXPECT_EQ(normal.className, QStringLiteral("Model::Screen"));
}

// Objects no owner holds (yet) carry no owner key and route to no device.
TEST_F(CallDescription, objectsWithoutOwnersNameNoOwnerAndNoDevice)
{
    const auto layer = std::make_shared<Layer>();
    const auto auxLayer = std::make_shared<AuxLayer>();
    const auto connector = std::make_shared<Connector>();
    const auto item = std::make_shared<MVRItem>();
    const struct
    {
        const std::type_info* type;
        const void* object;
        const char* identityStart;
    } rows[] = {
        {&typeid(Layer), layer.get(), "Layer "},
        {&typeid(AuxLayer), auxLayer.get(), "AuxLayer "},
        {&typeid(Connector), connector.get(), "Connector -1-"},
        {&typeid(MVRItem), item.get(), "MVR window "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.identityStart);
        const control::ObjectRecord r = control::detail::describeObject(*row.type, row.object);
        ASSERT_EQ(r.keys.size(), 1u);
        EXPECT_EQ(r.keys.front().owner, kNoObjectKey);
        EXPECT_TRUE(r.deviceIp.isEmpty());
        EXPECT_TRUE(r.device.expired());
        EXPECT_TRUE(r.identity.startsWith(QLatin1String(row.identityStart))) << r.identity.toStdString();
    }
    EXPECT_TRUE(control::detail::describeObject(typeid(Layer), layer.get()).identity.endsWith(QLatin1String("on screen -")));
    EXPECT_TRUE(control::detail::describeObject(typeid(AuxLayer), auxLayer.get())
                    .identity.endsWith(QLatin1String("on AUX screen -")));

    const control::ObjectRecord none = control::detail::describeObject(typeid(Layer), nullptr);
    EXPECT_TRUE(none.isNull);
    EXPECT_EQ(none.identity, QStringLiteral("null"));
    EXPECT_TRUE(none.keys.empty());
}

// A list of objects names each one, the null ones too, and routes to the device of the
// first object that has one.
TEST_F(CallDescription, aListNamesEveryObjectAndRoutesToTheFirstDevice)
{
    const auto device = Model::testing::makeDemoDevice();
    const auto items = device->getMVR1()->getItems();
    const auto other = Model::testing::makeDemoDevice();
    other->setIPAddress(QStringLiteral("192.168.0.11"));
    const auto loose = std::make_shared<MVRItem>();
    const std::vector<const void*> list{nullptr, loose.get(), items.at(1).get(), other->getMVR1()->getItems().at(2).get()};
    const control::ObjectRecord r = control::detail::describeObjects(typeid(MVRItem), list);
    EXPECT_EQ(r.className, QStringLiteral("std::vector<Model::MVRItem*>"));
    EXPECT_FALSE(r.isNull);
    EXPECT_EQ(r.address, nullptr);
    ASSERT_EQ(r.keys.size(), 3u);
    EXPECT_EQ(r.keys.at(0).owner, kNoObjectKey);
    EXPECT_EQ(r.keys.at(1).key, items.at(1)->getWindowKeyNo());
    EXPECT_EQ(r.keys.at(2).key, other->getMVR1()->getItems().at(2)->getWindowKeyNo());
    EXPECT_EQ(r.deviceIp, device->getIPAddress());
    EXPECT_EQ(r.device.lock(), device);
    EXPECT_EQ(r.identity, QStringLiteral("[null, MVR window %1, MVR window %2, MVR window %3]")
                              .arg(loose->getWindowKeyNo())
                              .arg(items.at(1)->getWindowKeyNo())
                              .arg(other->getMVR1()->getItems().at(2)->getWindowKeyNo()));

    const control::ObjectRecord empty = control::detail::describeObjects(typeid(MVRItem), {});
    EXPECT_TRUE(empty.isNull);
    EXPECT_EQ(empty.address, nullptr);
    EXPECT_EQ(empty.identity, QStringLiteral("[]"));
}

// The printed forms of the values a call carries, model objects among them.
TEST_F(CallDescription, valuesPrintTheirContent)
{
    const auto device = Model::testing::makeDemoDevice();
    const auto screen = device->findScreen(0);
    const auto layer = screen->getPVWLayers().front();
    const auto slot = device->getSlots().at(1);
    QByteArray bytes(20, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i);
    const struct
    {
        any value;
        QString text;
    } rows[] = {
        {any(false), QStringLiteral("false")},
        {any(quint8(200)), QStringLiteral("200")},
        {any(Layer::PVWScene), QStringLiteral("2")},
        {any(1.5), QStringLiteral("1.5")},
        {any(QRect(1, -2, 30, 40)), QStringLiteral("1,-2 30x40")},
        {any(QPoint(5, -6)), QStringLiteral("5,-6")},
        {any(QPointF(0.5, 2)), QStringLiteral("0.5,2")},
        {any(QColor(1, 2, 3, 4)), QStringLiteral("#04010203")},
        {any(bytes), QStringLiteral("20 bytes 000102030405060708090a0b0c0d0e0f")},
        {any(qMakePair(3, -4)), QStringLiteral("(3,-4)")},
        {any(qMakePair(3u, 4u)), QStringLiteral("(3,4)")},
        {any(screen), QStringLiteral("Screen 0 '%1'").arg(screen->getName())},
        {any(std::shared_ptr<Screen>()), QStringLiteral("null")},
        {any(std::weak_ptr<Slot>(slot)), QStringLiteral("Slot 1")},
        {any(device->findInput(2)), QStringLiteral("Input 2 'Input 1-3'")},
        {any(weak_RInput()), QStringLiteral("null")},
        {any(device->findInput(3).data()), QStringLiteral("Input 3 '%1'").arg(device->findInput(3).data()->getName())},
        {any(static_cast<Output*>(nullptr)), QStringLiteral("null")},
        {any(std::vector<std::shared_ptr<Layer>>{layer, layer, layer}), QStringLiteral("3 entries")},
        {any(std::vector<std::pair<int, int>>{}), QStringLiteral("0 entries")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        EXPECT_EQ(control::detail::describeValue(1, row.value).text, row.text);
    }
}

} // namespace
