// The objects of the device description, value by value: each value an operator can
// give an input, output, layer, screen, AUX screen, material, preset or multiviewer
// window comes back from the stored description as it was.

#include <modelfixture.h>

#include <model/auxlayer.h>
#include <model/auxscreen.h>
#include <model/borderfuse.h>
#include <model/eccommanditem.h>
#include <model/input.h>
#include <model/materail.h>
#include <model/mvr.h>
#include <model/mvritem.h>
#include <model/output.h>
#include <model/preset.h>
#include <model/screen.h>

#include <QJsonArray>
#include <QJsonDocument>

#include <functional>

#include <gtest/gtest.h>

namespace {

using namespace Model;
using Model::testing::ModelFixture;

class SerializerObjects : public ModelFixture
{
};

// Gives one comparable text for the whole device, since Qt sorts the members of an object by key.
// It finds values that changed without any row asking about them.
QByteArray bytesOf(const Device& device)
{
    return QJsonDocument(device.serailize()).toJson(QJsonDocument::Compact);
}

// The device owns the input, so the raw pointer is good while the device lives. It allows changes
// even though the device is passed as const, which lets the setting and the checking side of a row
// share it.
Input* input0(const Device& d)
{
    return d.findInput(0).data();
}

Output* output0(const Device& d)
{
    return d.findOutput(0).data();
}

// Takes the first layer by its place in the list. A row that uses it thus also depends on the
// layers coming back in the order in which they were written.
std::shared_ptr<Layer> layer0(const Device& d)
{
    return d.findScreen(0)->getLayers().front();
}

// Reaches the first layer of the first AUX screen, again by place, on the original as well as on
// the copy.
std::shared_ptr<AuxLayer> auxLayer0(const Device& d)
{
    return d.findAuxScreen(0)->getLayers().front();
}

std::shared_ptr<MVRItem> window0(const Device& d)
{
    return d.getMVR1()->getItems().front();
}

// A row pairs a change with the question whether a device holds it. The loop at the end puts that
// question three times: to the untouched demo, to the changed device and to the device read from
// its description.
TEST_F(SerializerObjects, everyValueComesBackFromTheDescription)
{
    const struct
    {
        const char* name;
        // To add a value, pick one the demo does not hold, and give neighbouring fields different
        // values, so that two fields swapped in writing or reading show up.
        std::function<void(Device&)> set; // a value other than the demo's
        std::function<bool(const Device&)> kept;
    } rows[] = {
        // Inputs and outputs share their connector-side values.
        {"input index", [](Device& d) { input0(d)->setIndex(7); },
         [](const Device& d) { return input0(d)->getIndex() == 7; }},
        {"input mix type", [](Device& d) { input0(d)->setMixType(IOProperty::Mix2x2); },
         [](const Device& d) { return input0(d)->getMixType() == IOProperty::Mix2x2; }},
        {"input crop", [](Device& d) { input0(d)->setIntercept(QRect(10, 20, 300, 200)); },
         [](const Device& d) { return input0(d)->getIntercept() == QRect(10, 20, 300, 200); }},
        {"input crop ratio", [](Device& d) { input0(d)->setInterceptRatio(QRect(1, 2, 3, 4)); },
         [](const Device& d) { return input0(d)->getInterceptRatio() == QRect(1, 2, 3, 4); }},
        {"input crop and lock flags",
         [](Device& d) {
             input0(d)->setInterceptEnable(true);
             input0(d)->setLockEnable(true);
         },
         [](const Device& d) { return input0(d)->getInterceptEnable() && input0(d)->getLockEnable(); }},
        {"input colour",
         [](Device& d) {
             // Bound as a reference, so the setters change the input's own colour. With a copy the
             // changes would be lost and the check before writing would fail.
             ColorProperty& c = input0(d)->getColorProperty();
             c.setTone(11);
             c.setGamma(1.7);
             c.setSaturation(33);
             // Eight different numbers over brightness and contrast: a channel read into another's
             // place, or the two sets exchanged, cannot give an equal result.
             c.setRgbBrightness(s_RGBAll(1, 2, 3, 4));
             c.setRgbContrast(s_RGBAll(5, 6, 7, 8));
         },
         [](const Device& d) {
             const ColorProperty& c = input0(d)->getColorProperty();
             return c.getTone() == 11 && c.getGamma() == 1.7 && c.getSaturation() == 33
                    && c.getRgbBrightness() == s_RGBAll(1, 2, 3, 4) && c.getRgbContrast() == s_RGBAll(5, 6, 7, 8);
         }},
        {"input colour space and depth",
         [](Device& d) {
             input0(d)->setColorSpace(IOProperty::SMPTEReduced);
             input0(d)->setBitDepth(IOProperty::Depth10);
         },
         [](const Device& d) {
             // The qualified call picks the getter of IOProperty, whatever Input or another base
             // declares under the same name, so the value asked for is of the type set above.
             return input0(d)->IOProperty::getColorSpace() == IOProperty::SMPTEReduced
                    && input0(d)->getBitDepth() == IOProperty::Depth10;
         }},
        {"input DVI options",
         [](Device& d) {
             // The options are changed in place through the reference the getter returns; nothing
             // has to be handed back to the input.
             input0(d)->getDvi().setColorSpaceBit(DVIOpt::Bit12);
             input0(d)->getDvi().setColorRange(DVIOpt::Limited);
             input0(d)->getDvi().setConnectorCapacity(DVIOpt::DualLink);
         },
         [](const Device& d) {
             const DVIOpt& dvi = input0(d)->getDvi();
             return dvi.getColorSpaceBit() == DVIOpt::Bit12 && dvi.getColorRange() == DVIOpt::Limited
                    && dvi.getConnectorCapacity() == DVIOpt::DualLink;
         }},
        {"input HDCP", [](Device& d) { input0(d)->setHDCPEncrypted(true); },
         [](const Device& d) { return input0(d)->getHDCPEncrypted(); }},
        {"input test pattern",
         [](Device& d) {
             input0(d)->setTestPattern(3);
             input0(d)->setTestPatternGrid(4);
             input0(d)->setTestPatternSpeed(5);
             input0(d)->setTestPatternBright(6);
             input0(d)->setCustomTestImageName(QStringLiteral("grid.png"));
         },
         [](const Device& d) {
             const Input* in = input0(d);
             return in->getTestPattern() == 3 && in->getTestPatternGrid() == 4 && in->getTestPatternSpeed() == 5
                    && in->getTestPatternBright() == 6 && in->getCustomTestImageName() == QStringLiteral("grid.png");
         }},
        {"input matting",
         [](Device& d) {
             // The fields get numbers that differ from one another, so an exchange of two shows.
             // The two thresholds have fractions, which a conversion to whole numbers would drop,
             // and the reserved fields have to survive like the rest.
             MattingParamer m;
             m.brightnessThreshold = 1;
             m.brightnessGain = 2;
             m.reserved1 = 3;
             m.backgroundThreshold = 0.5;
             m.foregroundThreshold = 7.5;
             m.pickX = 8;
             m.pickY = 9;
             m.keyRed = 10;
             m.keyGreen = 11;
             m.keyBlue = 12;
             m.reserved2 = 13;
             m.type = MattingParamer::Colour;
             // The structure is filled apart from the input and takes effect with this call. The
             // three switches after it are values of the input itself and are not part of the
             // structure.
             input0(d)->setMattingParam(m);
             input0(d)->setEnableMatting(true);
             input0(d)->setColorMattingEnable(true);
             input0(d)->setLightMattingEnable(true);
         },
         [](const Device& d) {
             const MattingParamer m = input0(d)->getMattingParam();
             return m.brightnessThreshold == 1 && m.brightnessGain == 2 && m.reserved1 == 3
                    && m.backgroundThreshold == 0.5 && m.foregroundThreshold == 7.5 && m.pickX == 8 && m.pickY == 9
                    && m.keyRed == 10 && m.keyGreen == 11 && m.keyBlue == 12 && m.reserved2 == 13
                    && m.type == MattingParamer::Colour && input0(d)->getEnableMatting()
                    && input0(d)->getColorMattingEnable() && input0(d)->getLightMattingEnable();
         }},
        {"input console binding",
         [](Device& d) {
             // The calls name different pages and add up: the list then holds (2, 5) and (3, 1) in
             // the order of the calls, and the copy must have both in that order.
             input0(d)->setECKeyPageNo(qMakePair(2u, 5u));
             input0(d)->setECKeyPageNo(qMakePair(3u, 1u));
             input0(d)->setIsLedBlink(true);
             input0(d)->setLedColor(Led_Purple);
         },
         [](const Device& d) {
             const QList<QPair<unsigned, unsigned>> pages{{2u, 5u}, {3u, 1u}};
             return input0(d)->getECKeyPageList() == pages && input0(d)->isLedBlink()
                    && input0(d)->getLedColor() == Led_Purple;
         }},
        {"output place", [](Device& d) {
             // The negative coordinate checks that a place left of the origin is accepted and
             // keeps its sign, unlike a frame size, which must not be negative.
             output0(d)->setOrgPoint(QPoint(-40, 70));
             output0(d)->setOrder(qMakePair(3, 2));
             output0(d)->setZOrder(5);
         },
         [](const Device& d) {
             return output0(d)->getOrgPoint() == QPoint(-40, 70) && output0(d)->getOrder() == qMakePair(3, 2)
                    && output0(d)->getZOrder() == 5;
         }},
        {"output signal format",
         [](Device& d) {
             output0(d)->setColorSpace(Output::YCbCr);
             output0(d)->setSampleRate(Output::Sample422);
             output0(d)->setSDIType(Output::SDISD);
         },
         [](const Device& d) {
             return output0(d)->getColorSpace() == Output::YCbCr && output0(d)->getSampleRate() == Output::Sample422
                    && output0(d)->getSDIType() == Output::SDISD;
         }},
        {"output feather",
         [](Device& d) {
             output0(d)->setFeatherWidth(12);
             output0(d)->setFeatherGamma(1.8);
         },
         [](const Device& d) { return output0(d)->getFeatherWidth() == 12 && output0(d)->getFeatherGamma() == 1.8; }},
        {"output fused borders",
         [](Device& d) {
             // The right border comes before the left one, so a reader that sorted the borders or
             // placed them by side would fail. The left one is not enabled and must come back that
             // way, with its width and gamma kept.
             BorderFuse right(BorderFuse::Right);
             right.setEnable(true);
             right.setWidth(64);
             right.setGamma(1.6);
             BorderFuse left(BorderFuse::Left);
             left.setWidth(8);
             left.setGamma(2.4);
             output0(d)->setBorderFuse({right, left});
         },
         [](const Device& d) {
             const auto list = output0(d)->getBorderFuseList();
             // The size is checked before the entries are indexed, because this also runs on the
             // untouched demo, whose list may be shorter.
             return list.size() == 2 && list[0].getBorderType() == BorderFuse::Right && list[0].getEnable()
                    && list[0].getWidth() == 64 && list[0].getGamma() == 1.6
                    && list[1].getBorderType() == BorderFuse::Left && !list[1].getEnable() && list[1].getWidth() == 8
                    && list[1].getGamma() == 2.4;
         }},
        // A screen's own values.
        {"screen geometry",
         [](Device& d) {
             const auto s = d.findScreen(0);
             s->setRect(QRect(1, 2, 3000, 2000));
             // The window position may be negative while the screen's rectangle has its own
             // values, so the two places cannot stand in for each other.
             s->setWindowPos(QPoint(-100, 50));
             s->setFrameRate(QSize(3000, 2000));
             s->setRefreshRate(50.0f);
         },
         [](const Device& d) {
             const auto s = d.findScreen(0);
             return s->rect() == QRect(1, 2, 3000, 2000) && s->getWindowPos() == QPoint(-100, 50)
                    && s->getFrameRate() == QSize(3000, 2000) && s->getRefreshRate() == 50.0f;
         }},
        {"screen colour and test pattern",
         [](Device& d) {
             // The screen's four test pattern numbers all differ, and they belong to the screen:
             // the input has a set of its own with its own row.
             const auto s = d.findScreen(0);
             s->getColorProperty().setTone(21);
             s->getColorProperty().setRgbContrast(s_RGBAll(9, 8, 7, 6));
             s->setTestPattern(2);
             s->setTestPatternGrid(3);
             s->setTestPatternSpeed(4);
             s->setTestPatternBright(5);
         },
         [](const Device& d) {
             const auto s = d.findScreen(0);
             return s->getColorProperty().getTone() == 21 && s->getColorProperty().getRgbContrast() == s_RGBAll(9, 8, 7, 6)
                    && s->getTestPattern() == 2 && s->getTestPatternGrid() == 3 && s->getTestPatternSpeed() == 4
                    && s->getTestPatternBright() == 5;
         }},
        {"screen operation target and preset following",
         [](Device& d) {
             d.findScreen(0)->setOperationTarget(ScreenBase::TargetNone);
             d.findScreen(0)->setFollowedPreset(true);
         },
         [](const Device& d) {
             return d.findScreen(0)->getOperationTarget() == ScreenBase::TargetNone
                    && d.findScreen(0)->getFollowedPreset();
         }},
        {"screen console binding",
         [](Device& d) {
             d.findScreen(0)->setECKeyPageNo(qMakePair(1u, 9u));
             d.findScreen(0)->setLedColor(Led_Green);
         },
         [](const Device& d) {
             const QList<QPair<unsigned, unsigned>> pages{{1u, 9u}};
             return d.findScreen(0)->getECKeyPageList() == pages && d.findScreen(0)->getLedColor() == Led_Green;
         }},
        // A layer's values.
        {"layer kind and name",
         [](Device& d) {
             // The row mixes values of different kinds, an enumeration, a flag, a capacity mode, a
             // text and a number, so it also checks that each is read back by its own rule.
             layer0(d)->setEnumType(Layer::SingleLayer);
             layer0(d)->setTakeFlag(true);
             layer0(d)->setCapacity(DL);
             layer0(d)->setName(QStringLiteral("Keyed"));
             layer0(d)->setZOrder(4);
         },
         [](const Device& d) {
             const auto l = layer0(d);
             return l->getEnumType() == Layer::SingleLayer && l->takeFlag() && l->getCapacity() == DL
                    && l->getName() == QStringLiteral("Keyed") && l->getZOrder() == 4;
         }},
        {"layer window",
         [](Device& d) {
             const auto l = layer0(d);
             l->setWindowRect(QRect(5, 6, 700, 400));
             // The fractions and the zoom below are exact in binary, so a difference after reading
             // is a real loss and not rounding. The negative part checks the sign too.
             l->setOrgPoint(QPointF(1.5, -2.5));
             l->setOriginalWindowRect(QRect(0, 0, 640, 360));
             l->setFullScreen(true);
             l->setMaskEnable(true);
             // The layer has three rectangles: window, original window and mask. They get
             // different values because a mix-up between them would otherwise go unseen.
             l->setMaskRect(QRect(1, 1, 20, 10));
             l->setLock(true);
             l->setZoom(1.25);
         },
         [](const Device& d) {
             const auto l = layer0(d);
             return l->getWindowRect() == QRect(5, 6, 700, 400) && l->getOrgPoint() == QPointF(1.5, -2.5)
                    && l->getOriginalWindowRect() == QRect(0, 0, 640, 360) && l->getFullScreen() && l->getMaskEnable()
                    && l->getMaskRect() == QRect(1, 1, 20, 10) && l->getLock() && l->getZoom() == 1.25;
         }},
        {"layer border and shadow",
         [](Device& d) {
             const auto l = layer0(d);
             l->setBorderType(Layer::BorderHaloIn);
             l->setBorderUnitType(Layer::BorderPercent);
             l->setBorderWidth(7);
             l->setBorderHeight(9);
             l->setBorderColor(QColor(10, 20, 30));
             l->setBorderLock(true);
             l->setBorderZoom(0.75);
             l->setShadowEnable(true);
             // This colour is half transparent, so a format that stores just red, green and blue
             // would return it opaque and fail. The border colour covers the opaque case.
             l->setshadowColor(QColor(1, 2, 3, 128));
             l->setShadowRect(QRect(4, 5, 6, 7));
             l->setShadowFeather(3);
         },
         [](const Device& d) {
             const auto l = layer0(d);
             return l->getBorderType() == Layer::BorderHaloIn && l->getBorderUnitType() == Layer::BorderPercent
                    && l->getBorderWidth() == 7 && l->getBorderHeight() == 9 && l->getBorderColor() == QColor(10, 20, 30)
                    && l->getBorderLock() && l->getBorderZoom() == 0.75 && l->getShadowEnable()
                    && l->getShadowColor() == QColor(1, 2, 3, 128) && l->getShadowRect() == QRect(4, 5, 6, 7)
                    && l->getShadowFeather() == 3;
         }},
        {"layer look",
         [](Device& d) {
             const auto l = layer0(d);
             l->setDefaultColor(QColor(200, 100, 0));
             l->setBackgroundEnable(true);
             l->setFrozenEnable(true);
             l->setShapeEnable(true);
             l->setShape(2);
             l->setLayerColor(QColor(0, 128, 255));
             l->setLayerTrans(40);
             l->setColorBasic(true);
             l->setColorHue(15);
             // As for the input's colour, the eight channel values differ, here 11 to 14 and 15 to
             // 18, so that neither channels nor the two sets can be exchanged unnoticed.
             l->setColorBrightnessRgb(s_RGBAll(11, 12, 13, 14));
             l->setColorContrastRgb(s_RGBAll(15, 16, 17, 18));
             l->setFlipType(Layer::FlipDiagonal);
             l->setAspectRatio(Layer::Ratio1_1);
             l->setMonoEnabled(true);
             l->setReverseEnabled(true);
             l->setHorImageEnabled(true);
             l->setVertImageEnabled(true);
             l->setCutoutColor(QColor(0, 255, 0));
         },
         [](const Device& d) {
             const auto l = layer0(d);
             return l->getDefaultColor() == QColor(200, 100, 0) && l->getBackgroundEnable() && l->getFrozenEnable()
                    && l->getShapeEnable() && l->getShape() == 2 && l->getLayerColor() == QColor(0, 128, 255)
                    && l->getLayerTrans() == 40 && l->getColorBasic() && l->getColorHue() == 15
                    && l->getColorBrightnessRgb() == s_RGBAll(11, 12, 13, 14)
                    && l->getColorContrastRgb() == s_RGBAll(15, 16, 17, 18) && l->getFlipType() == Layer::FlipDiagonal
                    && l->getAspectRatio() == Layer::Ratio1_1 && l->getMonoEnabled() && l->getReverseEnabled()
                    && l->getHoriImageEnabled() && l->getVertImageEnabled() && l->getCutoutColor() == QColor(0, 255, 0);
         }},
        {"layer crops of two inputs",
         [](Device& d) {
             // A layer keeps a crop for each input it has shown, not just for the present one. The
             // row stores crops under keys 2 and 3 and then switches to input 1, so both crops
             // belong to inputs the layer no longer shows.
             const auto l = layer0(d);
             Layer::LayerInputCrop crop;
             crop.enabled = 1;
             crop.crop = QRect(10, 10, 100, 50);
             crop.ratio = QRect(1, 1, 2, 2);
             l->setLayerSource(Layer::PassiveSource, 2, crop);
             // The structure is used again, so the ratio of the first crop goes along. A disabled
             // crop with a rectangle must be stored as well, for it holds what enabling it again
             // would bring back.
             crop.enabled = 0;
             crop.crop = QRect(0, 0, 30, 40);
             l->setLayerSource(Layer::PassiveSource, 3, crop);
             l->setLayerSource(d.findInput(1));
         },
         [](const Device& d) {
             const auto l = layer0(d);
             bool two = false;
             bool three = false;
             // Searches by input key and not by position, because the list may hold further crops,
             // such as one for the input set last, and their order is not part of what is checked.
             for (const auto& c : l->getLayerCrops()) {
                 two = two || (c.inputKeyNo == 2 && c.enabled == 1 && c.crop == QRect(10, 10, 100, 50)
                               && c.ratio == QRect(1, 1, 2, 2));
                 three = three || (c.inputKeyNo == 3 && c.enabled == 0 && c.crop == QRect(0, 0, 30, 40));
             }
             return two && three && l->getLayerSourceRefrence().data() == d.findInput(1).data();
         }},
        {"layer key frame",
         [](Device& d) {
             KeyFrame frame;
             frame.setTiming(KeyFrame::Timing3);
             frame.setSpeed(2.5);
             layer0(d)->setKeyframe(frame);
         },
         [](const Device& d) {
             const KeyFrame* frame = layer0(d)->getKeyframe();
             // The pointer is tested first because the check also runs on the untouched demo,
             // where a layer may have no key frame.
             return frame && frame->getTiming() == KeyFrame::Timing3 && frame->getSpeed() == 2.5;
         }},
        // AUX layers, materials, presets and multiviewer windows.
        {"AUX layer",
         [](Device& d) {
             auxLayer0(d)->setName(QStringLiteral("Side"));
             auxLayer0(d)->setWindowRect(QRect(3, 4, 50, 60));
         },
         [](const Device& d) {
             return auxLayer0(d)->getName() == QStringLiteral("Side") && auxLayer0(d)->getWindowRect() == QRect(3, 4, 50, 60);
         }},
        {"material",
         [](Device& d) {
             // The pointer belongs to the device and is used within this function. The two keys
             // are plain words and not hashes: they have to come back as text, whether or not the
             // store has such a picture.
             Materail* m = d.findBKG(0).data();
             m->setName(QStringLiteral("Backdrop"));
             m->setSize(QSize(800, 600));
             m->setThumbKey(QStringLiteral("thumb-key"));
             m->setImageKey(QStringLiteral("image-key"));
         },
         [](const Device& d) {
             const Materail* m = d.findBKG(0).data();
             return m->getName() == QStringLiteral("Backdrop") && m->size() == QSize(800, 600)
                    && m->thumbKey() == QStringLiteral("thumb-key") && m->imageKey() == QStringLiteral("image-key");
         }},
        {"preset",
         [](Device& d) {
             const auto p = d.findPreset(1);
             p->setPresetName(QStringLiteral("Opening"));
             p->setStartTime(QStringLiteral("2026-12-31 23:59"));
             // The getter's result is kept as a local copy, so the edits count once initPreset
             // puts the list back. Rows and columns get different numbers, and so do the two logo
             // positions, to show an exchange.
             auto screens = p->getScreenElements();
             screens.front().m_frame = QSize(3840, 1080);
             screens.front().m_rows = 1;
             screens.front().m_cols = 2;
             screens.front().m_pvwLogoPos = QPoint(7, 8);
             screens.front().m_pgmLogoPos = QPoint(9, 10);
             p->initPreset(screens);
             const auto two = d.findPreset(2);
             auto aux = two->getAuxScreenElement();
             // The second preset may have no AUX entries. In that case this part changes nothing,
             // and the check below lets an empty list pass.
             if (!aux.isEmpty()) {
                 aux.front().m_outputCount = 3;
                 two->initAuxParameter(aux);
             }
         },
         [](const Device& d) {
             const auto p = d.findPreset(1);
             const PresetScreenElement e = p->getScreenElements().front();
             const auto aux = d.findPreset(2)->getAuxScreenElement();
             // Because an empty AUX list passes here, a list lost in reading would not be noticed
             // by this line; the comparison of the whole description in the loop reports it.
             return p->getPresetName() == QStringLiteral("Opening")
                    && p->getStartTime() == QStringLiteral("2026-12-31 23:59") && e.m_frame == QSize(3840, 1080)
                    && e.m_rows == 1 && e.m_cols == 2 && e.m_pvwLogoPos == QPoint(7, 8) && e.m_pgmLogoPos == QPoint(9, 10)
                    && (aux.isEmpty() || aux.front().m_outputCount == 3);
         }},
        {"multiviewer", [](Device& d) {
             // The two numbers differ, so a span written in one order and read in the other would
             // not match.
             d.getMVR1()->setMVRRowColSpan(QSize(3, 4));
             d.getMVR1()->setBackgroundColor(QColor(5, 5, 40));
         },
         [](const Device& d) {
             return d.getMVR1()->getMVRRowColSpan() == QSize(3, 4) && d.getMVR1()->getBackgroundColor() == QColor(5, 5, 40);
         }},
        {"multiviewer window",
         [](Device& d) {
             const auto w = window0(d);
             // The window's key number, its rectangle and its original point are separate values.
             // The point is one step off the rectangle's corner, 11 and 22 against 10 and 20, so
             // one cannot be taken for the other.
             w->setWindowKeyNo(6);
             w->setWindowRect(QRect(10, 20, 300, 200));
             w->setOrgPoint(QPoint(11, 22));
             w->setWindowSizeMode(MVRItem::FixedRatio);
             w->setSelectEnable(false);
             w->setBorderColor(QColor(255, 0, 0));
             w->setBorderWidth(3);
             w->setBorderHeight(4);
             w->setUMD(QStringLiteral("CAM 1"));
             w->setUMDEnable(true);
             w->setUMDColor(QColor(0, 0, 255));
             // The label has its own rectangle inside the settings of the window, and a minimal
             // size beside it. All three sizes differ, so each must be read from its own member.
             w->setUMDWindowRect(QRect(1, 2, 80, 20));
             w->setMinimalUMDSize(QSize(40, 10));
         },
         [](const Device& d) {
             const auto w = window0(d);
             return w->getWindowKeyNo() == 6 && w->getWindowRect() == QRect(10, 20, 300, 200)
                    && w->getOrgPoint() == QPoint(11, 22) && w->getWindowSizeMode() == MVRItem::FixedRatio
                    && !w->getSelectEnable() && w->getBorderColor() == QColor(255, 0, 0) && w->getBorderWidth() == 3
                    && w->getBorderHeight() == 4 && w->getUMD() == QStringLiteral("CAM 1") && w->getUMDEnable()
                    && w->getUMDColor() == QColor(0, 0, 255) && w->getUMDWindowRect() == QRect(1, 2, 80, 20)
                    && w->getMinimalUMDSize() == QSize(40, 10);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new demo for each row, so a value set by one row cannot make a later one pass, and a
        // row can be added or moved without regard to the others.
        const auto original = Model::testing::makeDemoDevice();
        // A row whose value the demo already holds would pass even if the value were neither
        // written nor read. This stops the test at such a row, which also guards the table when
        // the demo changes.
        ASSERT_FALSE(row.kept(*original)) << "the demo already holds the value";
        row.set(*original);
        // Makes sure that the setters took the values. Without it a setter that refuses its value
        // would look like a fault of the description.
        ASSERT_TRUE(row.kept(*original));
        auto copy = std::make_shared<Device>();
        QString reason;
        // The JSON object goes straight to the reader without becoming text, so the exact
        // comparisons of reals in the rows do not depend on how numbers are printed.
        ASSERT_TRUE(copy->readDescription(original->serailize(), &reason)) << reason.toStdString();
        EXPECT_TRUE(row.kept(*copy));
        // The row asks about its own values; the bytes cover the rest, for example a value that
        // shifted another one while it was read.
        EXPECT_EQ(bytesOf(*copy), bytesOf(*original));
    }
}

// A console binding read from its own object (as a media program keeps it) replaces the
// one held; an entry that is not a (page, key) pair is skipped.
TEST_F(SerializerObjects, aConsoleBindingComesBackFromItsOwnObject)
{
    ECCommandItem item;
    item.setECKeyPageNo(qMakePair(2u, 5u));
    item.setECKeyPageNo(qMakePair(3u, 1u));
    item.setIsLedBlink(true);
    item.setLedColor(Led_Purple);
    item.setOledText(QStringLiteral("Clip"));
    ECCommandItem copy;
    // The copy starts with a pair the item lacks. If reading added to the list instead of
    // replacing it, (9, 9) would still be there.
    copy.setECKeyPageNo(qMakePair(9u, 9u));

    copy.unserailize(item.serailize());
    EXPECT_EQ(copy.getECKeyPageList(), item.getECKeyPageList());
    EXPECT_TRUE(copy.isLedBlink());
    EXPECT_EQ(copy.getLedColor(), Led_Purple);
    EXPECT_EQ(copy.getOledText(), QStringLiteral("Clip"));

    QJsonObject damaged = item.serailize();
    // One entry is too short, one is a pair and one is too long, so (4, 6) is left. The good entry
    // stands between the bad ones, which shows that reading goes on after a skipped entry and that
    // three numbers are not cut down to two.
    damaged.insert(QStringLiteral("keyPages"), QJsonArray{QJsonArray{1}, QJsonArray{4, 6}, QJsonArray{1, 2, 3}});
    copy.unserailize(damaged);
    // The extra parentheses keep the commas inside the braces from being read as further arguments
    // of the macro.
    EXPECT_EQ(copy.getECKeyPageList(), (QList<QPair<unsigned, unsigned>>{qMakePair(4u, 6u)}));
}

// An AUX screen's PVW and PGM lists name layers by their place in its layer list: an
// entry left empty reads as the first layer, which a screen without layers lacks.
TEST_F(SerializerObjects, anAuxLayerIndexIntoNoLayersIsRefused)
{
    QJsonObject description = Model::testing::makeDemoDevice()->serailize();
    QJsonArray auxScreens = description[QStringLiteral("auxScreens")].toArray();
    ASSERT_FALSE(auxScreens.isEmpty());
    // The lists are tried one at a time, with the other one empty, so the refusal can come from
    // just the list that the round names.
    for (const char* list : {"pvw", "pgm"}) {
        SCOPED_TRACE(list);
        QJsonObject aux = auxScreens[0].toObject();
        aux[QStringLiteral("layers")] = QJsonArray();
        aux[QStringLiteral("pvw")] = QJsonArray();
        aux[QStringLiteral("pgm")] = QJsonArray();
        // The single entry is null and reads as index 0. With no layers the valid indexes are
        // none, so even 0 is out of range and the whole description has to be refused.
        aux[QString::fromLatin1(list)] = QJsonArray{QJsonValue()};
        // Works on copies of the list and of the description, so the second round starts from the
        // undamaged AUX screens.
        QJsonArray screens = auxScreens;
        screens[0] = aux;
        QJsonObject damaged = description;
        damaged[QStringLiteral("auxScreens")] = screens;
        auto copy = std::make_shared<Device>();
        QString reason;
        EXPECT_FALSE(copy->readDescription(damaged, &reason));
        // The reason must give the full place, for the first round "auxScreens[0].pvw[0]". That
        // rules out a refusal for some other cause, such as the missing layers themselves.
        EXPECT_TRUE(reason.contains(QStringLiteral("auxScreens[0].%1[0]").arg(QString::fromLatin1(list))))
            << reason.toStdString();
    }
}

} // namespace
