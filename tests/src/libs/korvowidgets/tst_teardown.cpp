// Nothing of a widget runs while it is destroyed: a window of the library's widgets is
// deleted while one of its edits holds focus and an uncommitted entry. QWidget's destructor
// hides the window after the widget's own part is gone, and the edit commits its text on
// that focus-out; none of the widget's slots may run then (UndefinedBehaviorSanitizer sees
// the call), and none of its signals may go out.
#include "widgettestsupport.h"

#include <korvowidgets/zelkslidereditwidget.h>
#include <korvowidgets/attributesetwidget.h>
#include <korvowidgets/colorwidget.h>
#include <korvowidgets/dmteditframe.h>
#include <korvowidgets/edidsupplement.h>
#include <korvowidgets/edidsupplementadvanced.h>
#include <korvowidgets/imagequalityframe.h>
#include <korvowidgets/interceptwidget.h>
#include <korvowidgets/materailcutdialog.h>
#include <korvowidgets/materaillabel.h>
#include <korvowidgets/nspinboxpushbutton.h>
#include <korvowidgets/resolutionwidget.h>
#include <korvowidgets/sliderwithspinwidget.h>
#include <korvowidgets/specialcolorwidget.h>
#include <korvowidgets/supplememtcolorwidget.h>
#include <korvowidgets/testpictureframes.h>

#include <model/objectbrige.h>

#include <QAbstractButton>
#include <QAction>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace Korvo::Widgets;

namespace {

// The edits a user can type into: spin boxes and line edits that are not a spin box's own.
QList<QWidget*> editsOf(QWidget* root)
{
    QList<QWidget*> edits;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        const bool spin = qobject_cast<QAbstractSpinBox*>(w);
        const bool line = qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractSpinBox*>(w->parentWidget());
        if ((spin || line) && w->isVisibleTo(root) && w->isEnabled() && w->focusPolicy() != Qt::NoFocus)
            edits << w;
    }
    return edits;
}

// A spy on every signal the widget's own classes declare (QWidget's and below are Qt's).
std::vector<std::unique_ptr<QSignalSpy>> spyOnOwnSignals(QWidget* widget)
{
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    const QMetaObject* meta = widget->metaObject();
    for (int i = QWidget::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal && method.access() == QMetaMethod::Public)
            spies.push_back(std::make_unique<QSignalSpy>(widget, method));
    }
    return spies;
}

class Teardown : public widgettest::WidgetFixture
{
};

TEST_F(Teardown, AWindowDestroyedWhileItsEditHoldsAnEntryRunsNothingOfIt)
{
    qRegisterMetaType<QAbstractButton*>();
    qRegisterMetaType<QAction*>();
    auto device = Model::testing::makeDemoDevice();
    Model::object_brige::instance()->setActiveDevice(device);
    struct Row
    {
        const char* name;
        std::function<QWidget*()> make;
    };
    const Row rows[] = {
        {"EdidSupplementAdvanced", [] { return new EdidSupplementAdvanced; }},
        {"EdidSupplement", [] { return new EdidSupplement(Model::CardInput); }},
        {"NSpinBoxPushbutton", [] { return new NSpinBoxPushbutton; }},
        {"SliderWithSpinWidget", [] { return new SliderWithSpinWidget; }},
        {"SliderWithDoubleSpinWidget", [] { return new SliderWithDoubleSpinWidget; }},
        {"ZelkSliderLineEditWidget", [] { return new ZelkSliderLineEditWidget; }},
        {"ColorSlider", [] { return new ColorSlider(Qt::Vertical); }},
        {"ColorsWidget", [] { return new ColorsWidget; }},
        {"ColorWidget", [] { return new ColorWidget; }},
        {"AttributeSetWidget",
         [] {
             auto* attributes = new AttributeSetWidget;
             attributes->findChild<QCheckBox*>()->click(); // the edits are on while it is ticked
             return attributes;
         }},
        {"ILabel", [] { return new ILabel; }},
        {"ImageQualityFrame", [] { return new ImageQualityFrame; }},
        {"MaterailLabel",
         [] {
             auto* tile = new MaterailLabel;
             for (auto* button : tile->findChildren<QToolButton*>()) // the name edit is on while editing
                 if (button->property("pictureEDit").toBool())
                     button->click();
             return tile;
         }},
        {"InterceptWidget", [] { return new InterceptWidget; }},
        {"DMTEditFrame", [] { return new DMTEditFrame; }},
        {"ResolutionWidget", [] { return new ResolutionWidget; }},
        {"PolarityWidget", [] { return new PolarityWidget; }},
        {"SpecialColorWidget", [] { return new SpecialColorWidget; }},
        {"SpecialColorsWidget", [] { return new SpecialColorsWidget; }},
        {"SupplememtColorWidget", [] { return new SupplememtColorWidget; }},
        {"TestPictureFrames",
         [] {
             auto* frames = new TestPictureFrames;
             Model::IOProperty::s_TestPatternMeta meta;
             meta.id = 1;
             meta.gridAdjustable = 1;
             meta.brightnessAdjustable = 1;
             frames->addTestModel(meta);
             frames->setCurSelTestMode(1);
             return frames;
         }},
        {"MaterailCutWidget",
         [] {
             auto picture = std::make_shared<QImage>(QSize(640, 360), QImage::Format_RGB32);
             picture->fill(Qt::darkCyan);
             return new MaterailCutWidget(MaterailLimits{}, picture);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int edits = 0;
        {
            std::unique_ptr<QWidget> probe(row.make());
            edits = editsOf(probe.get()).size();
        }
        EXPECT_GT(edits, 0) << "no edit to type into";
        for (int i = 0; i < edits; ++i) {
            auto* window = row.make();
            window->resize(window->sizeHint().expandedTo(QSize(400, 200)));
            window->show();
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            QWidget* edit = editsOf(window).value(i);
            ASSERT_TRUE(edit);
            edit->setFocus(Qt::OtherFocusReason);
            ASSERT_TRUE(edit->hasFocus()) << i;
            QTest::keyClicks(edit, QStringLiteral("7"));
            const auto spies = spyOnOwnSignals(window);
            delete window;
            for (const auto& spy : spies)
                EXPECT_EQ(spy->count(), 0) << "edit " << i << " emitted " << spy->signal().constData();
        }
    }
}

} // namespace
