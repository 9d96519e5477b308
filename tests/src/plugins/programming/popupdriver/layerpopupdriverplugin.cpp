// Test plug-in for the real window with a device. It installs the demo catalogues before
// the device is read and, with TIVEN_LAYERPOPUP_DRIVE set to an output folder, waits for
// the device the server reports, opens Configuration -> Programming, clicks "Layer 1" on
// the PVW canvas, presses Ctrl+Q, reports what the pop-up shows, writes each of its four
// pages, renames the layer and flips it on the general page, drags the layer on the
// canvas and closes the window. With TIVEN_LAYERPOPUP_STEPS=pages it instead edits the
// colour, layout and general pages (each control once, as a user clicks, types and drags)
// and reports after each step what the page shows once looked at again, what the status
// bar and the boxes told, and the records the device holds. With
// TIVEN_LAYERPOPUP_STEPS=stepped it steps the layout page's window with the editors' minus
// and plus buttons and, on the input page, switches the source to passive, types the layer
// colour's red and opacity, resets the colour, tries the red box again with the input back,
// reporting the same after each step. With TIVEN_LAYERPOPUP_STEPS=general, on the general
// page, it flips the layer vertically and back to normal, ticks the background box and
// clears it, and with the mask on types its top, bottom and right widths before the mask
// goes off, reporting the same after each step. With TIVEN_LAYERPOPUP_STEPS=border, on the
// general page, it turns the soft border on, types its width and height, locks their ratio,
// types a width again, unlocks it and types one more, resets the border colour, cancels the colour panel, takes a colour
// typed in it and turns the border off, reporting the same after each step.
#include <sliderpart.h>

#include <demodevice.h>
#include <driverplugin.h>

#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <coreplugin/propertypopupplaceholder.h>
#include <coreplugin/propertypopupsubwidget.h>
#include <korvowidgets/fixedbitlineeditex.h>
#include <korvowidgets/ndoublespinbox.h>
#include <korvowidgets/supplememtcolorwidget.h>
#include <korvowidgets/supplememtinterceptwidget.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/layer.h>
#include <model/rgball.h>
#include <model/screen.h>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QToolButton>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTableWidget>
#include <QMouseEvent>
#include <QStatusBar>
#include <QStyleOptionSlider>
#include <QTest>

// Drives the pop-up as a user would and turns what it sees into report lines and pictures. drive()
// finds the layer on the canvas and sends Ctrl+Q, and inPopup() then runs inside the pop-up's own
// event loop, where m_steps picks the edit methods. An edit method pairs named steps with a look
// that leaves the tab, comes back and reports the control values beside the layer's own, so a
// control that disagrees with the model shows up in one line. m_steps and m_layer carry the choice
// and the layer from drive() into that nested loop, so both are set before the key is sent.
class LayerPopupDriverPlugin : public tiventest::DriverPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "layerpopupdriver.json")
public:
    LayerPopupDriverPlugin()
        : DriverPlugin(tiventest::answering("TIVEN_LAYERPOPUP_DRIVE", tiventest::BoxLine::TitleAndText, {},
                                            &Model::testing::installDemoCatalogues)
                           .whenDeviceListed(40000))
    {
    }

private:
    // Nothing here returns early: a missing page, screen or layer adds a report line and the run
    // goes on, so finish() is reached on these paths too. The order matters, because the page has
    // to be open before a screen is active, and the layer has to be selected before the pop-up can
    // mark it.
    void drive(QWidget* window) override
    {
        auto* hub = Model::object_brige::instance();
        m_steps = qEnvironmentVariable("TIVEN_LAYERPOPUP_STEPS");
        // Connected before the first action, so that status messages land in the report between
        // the lines of the steps that caused them.
        if (QStatusBar* bar = Core::ICore::statusBar())
            connect(bar, &QStatusBar::messageChanged, this, [this](const QString& text) {
                // QStatusBar also emits messageChanged with an empty text when a message is
                // cleared or times out; those are left out.
                if (!text.isEmpty())
                    report(QStringLiteral("box=status:%1").arg(text));
            });
        const auto device = reportActiveDevice();
        if (!tiventest::openMode(window, "Configuration", "Programming"))
            report(QStringLiteral("noProgrammingPage"));
        // The page selects the device's first screen itself.
        const auto screen = hub->activeScreen();
        if (!screen)
            report(QStringLiteral("noScreenSelected"));
        std::shared_ptr<Model::Layer> layer;
        // The loop runs through the whole list, but the test on `layer` keeps the first match, so
        // a second layer of the same name does not replace it. Null entries are skipped.
        if (screen)
            for (const auto& l : screen->getPVWLayers())
                if (l && l->getName() == QLatin1String("Layer 1") && !layer)
                    layer = l;
        m_layer = layer;
        report(QStringLiteral("layer=%1").arg(layer ? layer->getName() : QStringLiteral("none")));
        if (layer)
            report(QStringLiteral("key=%1").arg(layer->getKeyNo()));
        // Taken before the click, so that the "selected" records below can be set against it: a
        // difference between the two came with selecting the layer, not with an edit.
        reportRecords(QStringLiteral("page"));
        if (layer && !clickLayerOnCanvas(window, layer))
            report(QStringLiteral("layerNotOnCanvas"));
        reportRecords(QStringLiteral("selected"));
        // Delivers what the selection has queued before the shortcut is sent, so the pop-up does
        // not open on a state that is still being updated.
        QCoreApplication::sendPostedEvents();
        window->activateWindow();
        // Qt matches a shortcut of window context only while its window is active, so activation
        // is awaited before Ctrl+Q. A timeout is reported and the key is sent all the same.
        if (!tiventest::waitUntil([window] { return window->isActiveWindow(); }))
            report(QStringLiteral("windowInactive"));
        // The pop-up runs modally: it is looked at from inside its own event loop once it
        // lists the layers with the selected one marked and shows its first page.
        if (!lookWhileOpen(&popupReady, [this] { inPopup(); },
                           [window] { QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier); }))
            report(QStringLiteral("popup=none"));
        // Written after both outcomes, also after "popup=none", so it marks the end of the attempt
        // and does not by itself show that a pop-up was open.
        report(QStringLiteral("closed"));
        // The canvas drag belongs to the run without TIVEN_LAYERPOPUP_STEPS. A value that
        // inPopup() does not recognise gets the same pop-up edits as an empty one, through its
        // last branch, but skips this drag.
        if (layer && m_steps.isEmpty()) {
            const QPointF before = layer->getOrgPoint();
            if (!dragLayerOnCanvas(window, layer, QPoint(48, 24)))
                report(QStringLiteral("layerNotDragged"));
            const QPointF after = layer->getOrgPoint();
            // Origin before and after, in the layer's own coordinates. The drag is given in view
            // pixels, so the difference equals 48,24 only when the canvas is drawn at scale one.
            report(QStringLiteral("moved=%1,%2>%3,%4").arg(before.x()).arg(before.y()).arg(after.x()).arg(after.y()));
            reportRecords(QStringLiteral("moved"));
        }
        finish(window);
    }

    // Where the layer's item is drawn on the shown PVW canvas: a point of its body where no
    // other item lies above it (away from its buttons, handles and centre square).
    struct CanvasPoint
    {
        // Null means that no usable point was found; both callers test this field alone, so the
        // three are filled together or not at all.
        QGraphicsView* view = nullptr;
        // Not owned: the item belongs to the view's scene.
        QGraphicsItem* item = nullptr;
        // In viewport coordinates, as mapFromScene() gives them and as the mouse events need them.
        QPoint at;
    };
    // Finds the item through the layer it carries in its "DataPtr" property, then tries four spots
    // of its body until one is inside the viewport and not covered. An empty result stands for no
    // visible canvas, no item for the layer and no free spot alike.
    static CanvasPoint layerOnCanvas(QWidget* window, const std::shared_ptr<Model::Layer>& layer)
    {
        QGraphicsView* view = nullptr;
        // More than one view can bear this object name, so hidden ones are passed over. With
        // several visible, the last one found is used.
        for (QGraphicsView* v : window->findChildren<QGraphicsView*>(QStringLiteral("PVM")))
            if (v->isVisible())
                view = v;
        if (!view || !view->scene())
            return {};
        for (QGraphicsItem* item : view->scene()->items()) {
            QGraphicsObject* object = item->toGraphicsObject();
            // A property that is unset or of another type converts to an empty pointer, which
            // cannot equal the layer as long as `layer` itself is not null. drive() checks that
            // before both calls that lead here.
            if (!object || object->property("DataPtr").value<std::shared_ptr<Model::Layer>>() != layer)
                continue;
            const QRectF body = item->boundingRect();
            // Fractions of the item's bounding rectangle, tried in this order. For a body at 0,0
            // of 400x200 the first is 100,150 in item coordinates, which then goes through the
            // scene to view pixels.
            for (const QPointF& at : {QPointF(0.25, 0.75), QPointF(0.75, 0.75), QPointF(0.25, 0.35), QPointF(0.75, 0.35)}) {
                const QPoint point =
                    view->mapFromScene(item->mapToScene(body.left() + body.width() * at.x(), body.top() + body.height() * at.y()));
                // itemAt() gives the topmost item, so a handle, a button or another layer over the
                // spot makes the comparison fail and the next spot is tried. A spot scrolled out
                // of the viewport fails the first test.
                if (view->viewport()->rect().contains(point) && view->itemAt(point) == item)
                    return {view, item, point};
            }
            // The first item that carries the layer decides. When none of its four spots is free
            // the search ends here and does not go on to other items.
            return {};
        }
        return {};
    }

    // A drag of the layer's body on the PVW canvas by `by` (view pixels): a press where it
    // is drawn, moves in steps with the button held, the release.
    static bool dragLayerOnCanvas(QWidget* window, const std::shared_ptr<Model::Layer>& layer, const QPoint& by)
    {
        const CanvasPoint start = layerOnCanvas(window, layer);
        if (!start.view)
            return false;
        QWidget* viewport = start.view->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start.at);
        constexpr int kSteps = 6;
        // The offset is multiplied before it is divided, so the steps add up exactly: for 48,24
        // the first move is at 8,4 from the start and the sixth at 48,24, the point where the
        // button is released.
        for (int i = 1; i <= kSteps; ++i) {
            const QPoint at = start.at + by * i / kSteps;
            // The changed button is NoButton, as in every Qt move event, while the held buttons
            // carry the left one. Without the held button the canvas would see a plain hover and
            // not a drag.
            QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(viewport, &move);
            // Lets the canvas handle each move and what it queued before the next one comes, as it
            // would between a user's moves.
            QCoreApplication::processEvents();
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, start.at + by);
        QCoreApplication::processEvents();
        return true;
    }

    // Clicks the layer's item where it is drawn on the PVW canvas.
    static bool clickLayerOnCanvas(QWidget* window, const std::shared_ptr<Model::Layer>& layer)
    {
        const CanvasPoint point = layerOnCanvas(window, layer);
        if (!point.view)
            return false;
        QTest::mouseClick(point.view->viewport(), Qt::LeftButton, Qt::NoModifier, point.at);
        QGraphicsItem* item = point.item;
        // The click counts only once the item reports itself selected. A timeout gives false, so
        // drive() writes "layerNotOnCanvas" also when the item was found and clicked but not
        // selected.
        return tiventest::waitUntil([item] { return item->isSelected(); });
    }

    // The tables are recognised by a dynamic property, whose unset value reads as false, so other
    // tables in the pop-up drop out. There may be several, and callers go through the whole list.
    static QList<QTableWidget*> layerTables(QWidget* popup)
    {
        QList<QTableWidget*> tables;
        for (QTableWidget* table : popup->findChildren<QTableWidget*>())
            if (table->property("SupplementTable").toBool())
                tables << table;
        return tables;
    }

    // Polled by lookWhileOpen() until it holds. Visibility alone is not enough: the layer list
    // must have its mark and the first page must be up, or inPopup() would report rows and
    // pictures of a half-built pop-up.
    static bool popupReady()
    {
        Core::PropertyPopupPlaceHolder* popup = Core::PropertyPopupPlaceHolder::getInstance();
        if (!popup || !popup->isVisible())
            return false;
        // One marked table is enough, and either a selected item or a current item counts as the
        // mark. inPopup() applies the same rule when it puts the star on a row.
        bool marked = false;
        for (QTableWidget* table : layerTables(popup))
            marked = marked || !table->selectedItems().isEmpty() || table->currentItem();
        QTabBar* tabs = tiventest::navigationTabBar(popup);
        return marked && tabs && tiventest::navigationPageShown(tabs);
    }

    // Runs while the key press in drive() is still waiting for the modal pop-up to end. It first
    // looks at the four pages without touching them, then runs one set of edits and closes the
    // pop-up.
    void inPopup()
    {
        Core::PropertyPopupPlaceHolder* popup = Core::PropertyPopupPlaceHolder::getInstance();
        report(QStringLiteral("popup=%1").arg(popup && popup->isVisible() ? QStringLiteral("shown") : QStringLiteral("none")));
        if (!popup)
            return;
        report(QStringLiteral("size=%1x%2").arg(popup->width()).arg(popup->height()));
        // Searched among all widgets of the application and not only the pop-up's children, so it
        // is found wherever it is parented. It serves the 0 or 1 in the next report only.
        QWidget* host = nullptr;
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == QLatin1String("LayerSupplementWidget"))
                host = w;
        report(QStringLiteral("host=%1").arg(host ? 1 : 0));
        // First-column texts in row order with a star after the marked ones, such as "rows=Layer
        // 1*,Layer 2". Cells without an item are left out, so there can be fewer entries than
        // rows.
        QStringList rows;
        for (QTableWidget* table : layerTables(popup))
            for (int r = 0; r < table->rowCount(); ++r)
                if (QTableWidgetItem* item = table->item(r, 0))
                    rows << item->text() + (item->isSelected() || table->currentItem() == item ? QStringLiteral("*") : QString());
        report(QStringLiteral("rows=%1").arg(rows.join(',')));
        QTabBar* tabs = tiventest::navigationTabBar(popup);
        // The position in this list is the tab index: general 0, layout 1, color 2, input 3. The
        // edit methods use these same numbers, so a change in the tab order has to be made there
        // as well.
        const char* names[] = {"general", "layout", "color", "input"};
        for (int i = 0; i < 4; ++i) {
            // A page that does not come up is reported, yet its picture and "page=" line still
            // follow under that name. Read a picture together with a preceding "noPage" line.
            if (tabs && !showTab(tabs, i))
                report(QStringLiteral("noPage=%1").arg(QLatin1String(names[i])));
            QCoreApplication::sendPostedEvents();
            if (i == 0)
                for (QWidget* w : QApplication::allWidgets())
                    if (w->objectName() == QLatin1String("LayerSupplementGeneral"))
                        report(QStringLiteral("general=%1").arg(w->isEnabled() ? QStringLiteral("enabled")
                                                                               : QStringLiteral("disabled")));
            savePicture(popup, QStringLiteral("layerpopup-%1.png").arg(QLatin1String(names[i])));
            report(QStringLiteral("page=%1").arg(QLatin1String(names[i])));
        }
        // The state after merely looking at the four pages. A difference from the "selected"
        // records means that opening or showing pages wrote to the device.
        reportRecords(QStringLiteral("popup"));
        // The methods share one pop-up and one layer, so a later one starts from what the earlier
        // one left behind. In "pages" the layout is edited after the colours and the general page
        // last. An empty or unknown value ends in the last branch.
        if (m_steps == QLatin1String("pages")) {
            editColorPage(tabs);
            editLayoutPage(tabs, false);
            editMaskAndBorder(tabs);
        } else if (m_steps == QLatin1String("stepped")) {
            editLayoutPage(tabs, true);
            editInputPage(tabs);
        } else if (m_steps == QLatin1String("general")) {
            editFlipBackgroundAndMaskEdges(tabs);
        } else if (m_steps == QLatin1String("border")) {
            editBorder(tabs);
        } else {
            editOnGeneralPage(tabs);
            cropOnInputPage(tabs);
        }
        // Ends the pop-up's modal loop, which lets the Ctrl+Q call in drive() return.
        popup->close();
    }

    // A click on the pop-up's tab `index`; true once its page shows.
    static bool showTab(QTabBar* tabs, int index)
    {
        // Both the tab's index and its page are awaited, since a current index does not by itself
        // say that the page is on screen. Several callers ignore the result and rely on
        // shownPage() giving null for a page that is not up.
        tiventest::clickTab(tabs, index);
        return tiventest::waitUntil(
            [tabs, index] { return tabs->currentIndex() == index && tiventest::navigationPageShown(tabs); });
    }

    // On the input page: the layer's crop on (its box), then one step of the crop width's
    // minus.
    void cropOnInputPage(QTabBar* tabs)
    {
        if (!tabs)
            return;
        showTab(tabs, 3);
        QWidget* page = nullptr;
        // The page's class is compared by its meta-object name, which needs no header of the
        // class. The name has to match in full, namespaces included.
        for (QWidget* w : QApplication::allWidgets())
            if (qstrcmp(w->metaObject()->className(), "Programming::Internal::LayerSupplementInput") == 0 && w->isVisible())
                page = w;
        auto* box = page ? page->findChild<QCheckBox*>(QStringLiteral("cropEnabled")) : nullptr;
        auto* editor = page ? page->findChild<Korvo::Widgets::SupplememtInterceptWidget*>(QStringLiteral("widget")) : nullptr;
        // A hidden or disabled box would swallow the click and leave a report that looks like a
        // crop that did not work, so this case gets a line of its own.
        if (!box || !editor || !box->isVisible() || !box->isEnabled()) {
            report(QStringLiteral("noLayerCrop"));
            return;
        }
        tiventest::clickAt(box, tiventest::indicatorOf(box));
        report(QStringLiteral("layerCrop=%1").arg(box->isChecked()));
        report(QStringLiteral("layerCropShown=%1").arg(tiventest::cropShown(editor)));
        reportRecords(QStringLiteral("layerCropOn"));
        // The click is made only on a usable button, but width and records are reported either
        // way. An unchanged width can therefore mean that there was no click.
        QToolButton* minus = editor->widthSlider()->minusButton();
        if (minus->isVisible() && minus->isEnabled())
            tiventest::clickAt(minus);
        report(QStringLiteral("layerCropWidth=%1").arg(editor->widthSlider()->getCurValue()));
        reportRecords(QStringLiteral("layerCropWidth"));
    }

    // Back on the general page: the layer's name typed (Return), then its horizontal flip.
    void editOnGeneralPage(QTabBar* tabs)
    {
        if (!tabs)
            return;
        showTab(tabs, 0);
        QWidget* general = nullptr;
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == QLatin1String("LayerSupplementGeneral") && w->isVisible())
                general = w;
        if (!general) {
            report(QStringLiteral("noGeneralPage"));
            return;
        }
        QLineEdit* name = nullptr;
        // The first visible, enabled editor of this class on the page is taken for the name box;
        // the others are not looked at further.
        for (auto* edit : general->findChildren<Korvo::Widgets::FixedBitLineEditEx*>())
            if (edit->isVisible() && edit->isEnabled() && !name)
                name = edit;
        if (name) {
            // The click gives the box the focus and Ctrl+A selects the old name, so that the typed
            // text replaces it instead of being added to it. Return then commits the entry.
            QTest::mouseClick(name, Qt::LeftButton, Qt::NoModifier, name->rect().center());
            QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(name, QStringLiteral("Backdrop"));
            QTest::keyClick(name, Qt::Key_Return);
        }
        report(QStringLiteral("name=%1").arg(name ? name->text() : QStringLiteral("none")));
        reportRecords(QStringLiteral("renamed"));
        QPushButton* horizontal = nullptr;
        // Looked up by tool tip, so the search works without a text on the button. With several
        // matches the last visible one is used.
        for (QPushButton* b : general->findChildren<QPushButton*>())
            if (b->toolTip() == QLatin1String("Horizontal") && b->isVisible())
                horizontal = b;
        if (horizontal && horizontal->isEnabled())
            QTest::mouseClick(horizontal, Qt::LeftButton, Qt::NoModifier, horizontal->rect().center());
        // -1 stands for no such button, 0 for not checked and 1 for checked, so a missing button
        // is told apart from a flip that did not take.
        report(QStringLiteral("flip=%1").arg(horizontal ? int(horizontal->isChecked()) : -1));
        reportRecords(QStringLiteral("flipped"));
    }
    // The shown page of class `className`.
    static QWidget* shownPage(const char* className)
    {
        // Gives null while another tab is in front, because the page is then hidden. The step
        // loops use this to skip a step whose page is not up.
        for (QWidget* w : QApplication::allWidgets())
            if (qstrcmp(w->metaObject()->className(), className) == 0 && w->isVisible())
                return w;
        return nullptr;
    }

    // Only immediate children are taken. A SupplememtColorWidget holds sliders of the same class
    // as the page's own, and a deep search would mix them in and shift the positions that
    // editColorPage() relies on. A null parent gives an empty list.
    template <class T>
    static QList<T*> direct(QWidget* parent)
    {
        return parent ? parent->findChildren<T*>(QString(), Qt::FindDirectChildrenOnly) : QList<T*>();
    }

    // The page's controls as the user sees them after looking at another tab and back.
    QWidget* revisit(QTabBar* tabs, int index, const char* className)
    {
        // The detour goes to the input tab, or to the colour tab when the input page itself is
        // wanted, so there is always a real change of page. Values read afterwards are those of a
        // page shown anew.
        showTab(tabs, index == 3 ? 2 : 3);
        showTab(tabs, index);
        // Lets updates that the page queued on being shown take effect before its controls are
        // read.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return shownPage(className);
    }

    // A drag of the slider's handle by `dx` pixels, in steps with the button held.
    static void dragHandle(QSlider* slider, int dx)
    { tiventest::dragSliderHandle(slider, dx, 5); }

    static void clickBox(QAbstractButton* box) { tiventest::clickAt(box, tiventest::indicatorOf(box)); }

    // The page scrolled until `control` is in view, as a user scrolls to it before using it.
    static QWidget* scrolledTo(QWidget* control)
    {
        // Climbs from the control's parent to the nearest scroll area and stops there, so an outer
        // scroll area is not moved. A null control skips the loop and comes back as null.
        for (QWidget* w = control ? control->parentWidget() : nullptr; w; w = w->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(w)) {
                // Margins of zero ask for no more scrolling than it takes to bring the control
                // into view.
                area->ensureWidgetVisible(control, 0, 0);
                QCoreApplication::processEvents();
                break;
            }
        // The same pointer is returned so that calls can be nested; callers cast it back to the
        // class they passed in.
        return control;
    }

    static QString rgb(const s_RGBAll& v) { return QStringLiteral("%1/%2/%3/%4").arg(v.r()).arg(v.g()).arg(v.b()).arg(v.all()); }
    // Position and size, not corners: a rectangle at 10,20 that is 300 wide and 200 high reads
    // "10,20 300x200".
    static QString rect(const QRect& r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

    // The colour page: contrast typed, brightness's plus, hue typed, saturation's minus,
    // mono and reverse ticked, then the brightness "Reset" and the Hue/Saturation "Reset".
    void editColorPage(QTabBar* tabs)
    {
        static const char* kClass = "Programming::Internal::LayerSupplementColor";
        struct Controls
        {
            // The lookup below fills all members or none, so a null contrast is enough to tell
            // that the page was not found.
            Korvo::Widgets::SupplememtColorWidget *contrast = nullptr, *brightness = nullptr;
            Korvo::Widgets::ZelkSliderLineEditWidget *hue = nullptr, *saturation = nullptr;
            QCheckBox *mono = nullptr, *reverse = nullptr;
            QPushButton* reset = nullptr;
        };
        // The page's controls in the order it builds them; none when it is not shown.
        const auto controls = [](QWidget* page) {
            if (!page)
                return Controls{};
            const auto levels = direct<Korvo::Widgets::SupplememtColorWidget>(page);
            const auto sliders = direct<Korvo::Widgets::ZelkSliderLineEditWidget>(page);
            const auto boxes = direct<QCheckBox>(page);
            const auto buttons = direct<QPushButton>(page);
            // The controls are told apart only by their position, so the counts must match
            // exactly. With one control more or less the indexes could point at the wrong one, and
            // the step reports "noColorPage" instead of editing it.
            if (levels.size() != 2 || sliders.size() != 2 || boxes.size() != 2 || buttons.size() != 1)
                return Controls{};
            return Controls{levels[0], levels[1], sliders[0], sliders[1], boxes[0], boxes[1], buttons[0]};
        };
        const auto look = [&](const QString& step) {
            const Controls c = controls(revisit(tabs, 2, kClass));
            if (!c.contrast) {
                reportShown(step, QStringLiteral("noColorPage"));
                return;
            }
            // The first six numbers come from the controls, the rest from the layer. Each arg()
            // fills the lowest placeholder still open, so the calls must keep this order; the call
            // with two strings fills %7 and %8 together.
            reportShown(step, QStringLiteral("shown=%1,%2,%3,%4,%5,%6 model=%7,%8,%9,%10,%11,%12")
                                  .arg(c.contrast->allSlider()->getCurValue())
                                  .arg(c.brightness->allSlider()->getCurValue())
                                  .arg(c.hue->getCurValue())
                                  .arg(c.saturation->getCurValue())
                                  .arg(int(c.mono->isChecked()))
                                  .arg(int(c.reverse->isChecked()))
                                  .arg(rgb(m_layer->getColorContrastRgb()), rgb(m_layer->getColorBrightnessRgb()))
                                  .arg(m_layer->getColorHue())
                                  .arg(m_layer->getColorSaturation())
                                  .arg(int(m_layer->getMonoEnabled()))
                                  .arg(int(m_layer->getReverseEnabled())));
        };
        // The two resets come last so that they have something to undo: brightness was stepped and
        // hue and saturation were changed before. The name of a step is also its label in the
        // report.
        const std::vector<std::pair<const char*, std::function<void(const Controls&)>>> steps = {
            {"contrast", [](const Controls& c) { tiventest::typeInto(c.contrast->allSlider(), 70); }},
            {"brightness", [](const Controls& c) { tiventest::clickAt(c.brightness->allSlider()->plusButton()); }},
            {"hue", [](const Controls& c) { tiventest::typeInto(c.hue, -30); }},
            {"saturation", [](const Controls& c) { tiventest::clickAt(c.saturation->minusButton()); }},
            {"mono", [](const Controls& c) { clickBox(c.mono); }},
            {"reverse", [](const Controls& c) { clickBox(c.reverse); }},
            {"brightnessReset", [](const Controls& c) { tiventest::clickAt(c.brightness->button()); }},
            {"hueReset", [](const Controls& c) { tiventest::clickAt(c.reset); }},
        };
        showTab(tabs, 2);
        look(QStringLiteral("colorStart"));
        for (const auto& step : steps) {
            // The controls are looked up again for each step because look() has left the page and
            // come back. When they are not found the step is skipped, but the look after it still
            // writes a line.
            if (const Controls c = controls(shownPage(kClass)); c.contrast)
                step.second(c);
            look(QLatin1String(step.first));
        }
        savePicture(Core::PropertyPopupPlaceHolder::getInstance(), QStringLiteral("layerpages-color.png"));
    }

    // The layout page: X and width typed, the "16:9" button, a custom ratio typed, the
    // lock, a width typed while locked, the lock off, Reset; or, `stepped`, the height's
    // minus, then Y's plus.
    void editLayoutPage(QTabBar* tabs, bool stepped)
    {
        static const char* kClass = "Programming::Internal::LayerSupplementLayout";
        using Korvo::Widgets::SupplememtInterceptWidget;
        using Korvo::Widgets::ZelkSliderLineEditWidget;
        const auto look = [&](const QString& step) {
            QWidget* page = revisit(tabs, 1, kClass);
            auto* editor = page ? page->findChild<SupplememtInterceptWidget*>(QStringLiteral("interceptwidget")) : nullptr;
            auto* custom = page ? page->findChild<ZelkSliderLineEditWidget*>(QStringLiteral("customslider")) : nullptr;
            if (!editor || !custom) {
                reportShown(step, QStringLiteral("noLayoutPage"));
                return;
            }
            // The texts of the push buttons drawn flat, joined by "+". It is empty when none is
            // flat, and two names show that two are flat at once.
            QStringList flat;
            for (QPushButton* b : page->findChildren<QPushButton*>())
                if (b->isFlat())
                    flat << b->text();
            reportShown(step, QStringLiteral("shown=%1,%2 %3x%4 ratio=%5 flat=%6 locked=%7 model=%8 type=%9 lock=%10")
                                  .arg(editor->xSlider()->getCurValue())
                                  .arg(editor->ySlider()->getCurValue())
                                  .arg(editor->widthSlider()->getCurValue())
                                  .arg(editor->heightSlider()->getCurValue())
                                  .arg(custom->getCurValue())
                                  .arg(flat.join('+'))
                                  .arg(int(editor->isLocked()))
                                  .arg(rect(m_layer->getWindowRect()))
                                  .arg(int(m_layer->getAspectRatio()))
                                  .arg(int(m_layer->getLock())));
        };
        // Gives null when the page has no such editor. The loop below tests for that before it
        // runs a step, so the steps use the result directly.
        const auto editor = [](QWidget* p) { return p->findChild<SupplememtInterceptWidget*>(QStringLiteral("interceptwidget")); };
        using Steps = std::vector<std::pair<const char*, std::function<void(QWidget*)>>>;
        const Steps stepsByButton = {
            {"heightMinus", [&](QWidget* p) { tiventest::clickAt(editor(p)->heightSlider()->minusButton()); }},
            {"yPlus", [&](QWidget* p) { tiventest::clickAt(editor(p)->ySlider()->plusButton()); }},
        };
        // The order carries meaning: the ratio is set before the lock goes on, a width is typed
        // under the lock, and the lock is off again before the reset. The 801 is odd, so for a
        // window of ratio 2 the exact height would be 400.5 and the report shows how it was
        // rounded.
        const Steps typedSteps = {
            {"x", [&](QWidget* p) { tiventest::typeInto(editor(p)->xSlider(), 100); }},
            {"width", [&](QWidget* p) { tiventest::typeInto(editor(p)->widthSlider(), 1000); }},
            {"ratio16:9", [&](QWidget* p) { clickDrawn(p->findChild<QPushButton*>(QStringLiteral("pushButton_5"))); }},
            {"custom", [&](QWidget* p) { tiventest::typeInto(p->findChild<ZelkSliderLineEditWidget*>(QStringLiteral("customslider")), 2); }},
            {"lock", [&](QWidget* p) { tiventest::clickAt(editor(p)->lockButton()); }},
            {"lockedWidth", [&](QWidget* p) { tiventest::typeInto(editor(p)->widthSlider(), 801); }},
            {"unlock", [&](QWidget* p) { tiventest::clickAt(editor(p)->lockButton()); }},
            {"reset", [&](QWidget* p) {
                 // Clicks each visible push button inside the editor without looking at its name
                 // or text, so a second visible button added there would be clicked in this step
                 // as well.
                 for (QPushButton* b : editor(p)->findChildren<QPushButton*>())
                     if (b->isVisible())
                         clickDrawn(b);
             }},
        };
        showTab(tabs, 1);
        look(QStringLiteral("layoutStart"));
        // Both lists have the same const type, so the choice refers to one of them directly and
        // makes no copy. Their lambdas hold references to locals of this method and are not to be
        // kept beyond it.
        for (const auto& step : stepped ? stepsByButton : typedSteps) {
            if (QWidget* page = shownPage(kClass))
                if (editor(page))
                    step.second(page);
            look(QLatin1String(step.first));
        }
        savePicture(Core::PropertyPopupPlaceHolder::getInstance(),
                    stepped ? QStringLiteral("layerpages-layoutStepped.png") : QStringLiteral("layerpages-layout.png"));
    }

    // The input page: "Passive" ticked, the layer colour's red and opacity typed, the
    // colour's "Reset", "Passive" cleared, then red typed into its (disabled) box.
    void editInputPage(QTabBar* tabs)
    {
        static const char* kClass = "Programming::Internal::LayerSupplementInput";
        using Korvo::Widgets::SupplememtColorWidget;
        using Korvo::Widgets::ZelkSliderLineEditWidget;
        const auto passive = [](QWidget* p) { return p->findChild<QCheckBox*>(QStringLiteral("passivecheckBox")); };
        const auto colour = [](QWidget* p) { return p->findChild<SupplememtColorWidget*>(QStringLiteral("Colorwidget")); };
        const auto look = [&](const QString& step) {
            QWidget* page = revisit(tabs, 3, kClass);
            if (!page || !passive(page) || !colour(page)) {
                reportShown(step, QStringLiteral("noInputPage"));
                return;
            }
            SupplememtColorWidget* c = colour(page);
            const auto source = m_layer->getLayerSource();
            // The source is printed as its two numbers. The colour has its alpha first: an opaque
            // red of 200 reads "#ffc80000", since 200 is c8 in hexadecimal, so a change of opacity
            // shows in the first two digits.
            reportShown(step, QStringLiteral("shown=passive:%1 red:%2 opacity:%3 redEnabled:%4 model=source:%5:%6 color:%7")
                                  .arg(int(passive(page)->isChecked()))
                                  .arg(c->redSlider()->getCurValue())
                                  .arg(c->opacitySlider()->getCurValue())
                                  .arg(int(c->redSlider()->isEnabled()))
                                  .arg(int(source.first))
                                  .arg(int(source.second))
                                  .arg(m_layer->getLayerColor().name(QColor::HexArgb)));
        };
        // Passive goes on before the colour is typed and off before the last step, which tries the
        // red box with the input back. Its 90 differs from the 200 typed earlier, so a value that
        // got through could not be mistaken for the old one.
        const std::vector<std::pair<const char*, std::function<void(QWidget*)>>> steps = {
            {"passiveOn", [&](QWidget* p) { clickBox(static_cast<QCheckBox*>(scrolledTo(passive(p)))); }},
            {"red", [&](QWidget* p) { tiventest::typeInto(static_cast<ZelkSliderLineEditWidget*>(scrolledTo(colour(p)->redSlider())), 200); }},
            {"opacity", [&](QWidget* p) { tiventest::typeInto(static_cast<ZelkSliderLineEditWidget*>(scrolledTo(colour(p)->opacitySlider())), 40); }},
            {"colorReset", [&](QWidget* p) { tiventest::clickAt(scrolledTo(colour(p)->button())); }},
            {"passiveOff", [&](QWidget* p) { clickBox(static_cast<QCheckBox*>(scrolledTo(passive(p)))); }},
            {"redWithInput", [&](QWidget* p) { tiventest::typeInto(static_cast<ZelkSliderLineEditWidget*>(scrolledTo(colour(p)->redSlider())), 90); }},
        };
        showTab(tabs, 3);
        look(QStringLiteral("inputStart"));
        for (const auto& step : steps) {
            // Both controls are tested here because the steps use them without a test of their
            // own.
            if (QWidget* page = shownPage(kClass))
                if (passive(page) && colour(page))
                    step.second(page);
            look(QLatin1String(step.first));
            // look() has just switched tabs and come back, so the slider is scrolled into view
            // again before the picture is taken. The comparison is by content, so it does not
            // depend on the two literals sharing an address.
            if (QLatin1String(step.first) == QLatin1String("opacity") && shownPage(kClass) && colour(shownPage(kClass))) {
                scrolledTo(colour(shownPage(kClass))->opacitySlider());
                savePicture(Core::PropertyPopupPlaceHolder::getInstance(), QStringLiteral("layerpages-inputOpacity.png"));
            }
        }
    }

    // The general page's border size editor titled `title` (not one of its colour rows).
    static Korvo::Widgets::ZelkSliderLineEditWidget* borderEditor(QWidget* page, const QString& title)
    {
        // The rows of a colour widget are of the same class, so the title alone is not enough to
        // tell a size editor. Only the direct parent is checked, which fits rows that are
        // immediate children of the colour widget. Visibility is not tested.
        for (auto* e : page->findChildren<Korvo::Widgets::ZelkSliderLineEditWidget*>())
            if (e->getTitle() == title && !qobject_cast<Korvo::Widgets::SupplememtColorWidget*>(e->parentWidget()))
                return e;
        return nullptr;
    }

    // The shown push button of the page with this text or tool tip.
    static QPushButton* shownButton(QWidget* page, const QString& textOrTip)
    {
        // Matching on either text or tool tip covers buttons that show only an icon. Hidden
        // buttons are passed over, and the first match wins.
        for (QPushButton* b : page->findChildren<QPushButton*>())
            if ((b->text() == textOrTip || b->toolTip() == textOrTip) && b->isVisible())
                return b;
        return nullptr;
    }

    // The page's tool button marked by the style property `marker`.
    static QToolButton* markedToolButton(QWidget* page, const char* marker)
    {
        // The marker is a dynamic property of the button, such as "lockbutton". An unset one reads
        // as false, and visibility is not part of the test.
        for (QToolButton* b : page->findChildren<QToolButton*>())
            if (b->property(marker).toBool())
                return b;
        return nullptr;
    }

    // The general page's border: "Soft", its width and height typed, the lock, a width typed
    // while locked, the lock off and a width typed again, the colour's "Reset", the colour panel cancelled, then a colour typed in
    // it and taken with OK, and "None".
    void editBorder(QTabBar* tabs)
    {
        static const char* kClass = "Programming::Internal::LayerSupplementGeneral";
        using Korvo::Widgets::SupplememtColorWidget;
        const auto colour = [](QWidget* p) { return p->findChild<SupplememtColorWidget*>(); };
        // Tests in one place the controls that the look and the steps below use, so they can do
        // without null checks. The page comes first in the chain because shownPage() and revisit()
        // may give null.
        const auto ready = [&](QWidget* p) {
            return p && shownButton(p, QStringLiteral("Soft")) && shownButton(p, QStringLiteral("None"))
                && borderEditor(p, QStringLiteral("Width")) && borderEditor(p, QStringLiteral("Height"))
                && markedToolButton(p, "lockbutton") && markedToolButton(p, "mvroutputcolorpanel") && colour(p);
        };
        const auto look = [&](const QString& step) {
            QWidget* page = revisit(tabs, 0, kClass);
            if (!ready(page)) {
                reportShown(step, QStringLiteral("noGeneralPage"));
                return;
            }
            Korvo::Widgets::ZelkSliderLineEditWidget* height = borderEditor(page, QStringLiteral("Height"));
            // The shown colour is written without alpha and the layer's with it, so the same
            // opaque colour reads "#0a141e" on the left and "#ff0a141e" on the right. That
            // difference in form is not a mismatch.
            reportShown(step, QStringLiteral("shown=soft:%1 width:%2 height:%3 heightEnabled:%4 locked:%5 color:%6 "
                                             "model=type:%7 width:%8 height:%9 lock:%10 zoom:%11 color:%12")
                                  .arg(int(shownButton(page, QStringLiteral("Soft"))->isChecked()))
                                  .arg(borderEditor(page, QStringLiteral("Width"))->getCurValue())
                                  .arg(height->getCurValue())
                                  .arg(int(height->isEnabled()))
                                  .arg(int(markedToolButton(page, "lockbutton")->isChecked()))
                                  .arg(colour(page)->getColorData().name())
                                  .arg(int(m_layer->getBorderType()))
                                  .arg(m_layer->getBorderWidth())
                                  .arg(m_layer->getBorderHeight())
                                  .arg(int(m_layer->getBorderLock()))
                                  .arg(m_layer->getBorderZoom())
                                  .arg(m_layer->getBorderColor().name(QColor::HexArgb)));
        };
        // Scrolls to the editor of that title and types into it; ready() has to hold, since the
        // editor is not tested again here.
        const auto typeSize = [](QWidget* p, const char* title, int value) {
            tiventest::typeInto(static_cast<Korvo::Widgets::ZelkSliderLineEditWidget*>(
                                    scrolledTo(borderEditor(p, QLatin1String(title)))),
                                value);
        };
        // The colour panel's dialog, run modally by the page: `use` acts on it once shown.
        const auto panel = [&](QWidget* p, const std::function<void(QColorDialog*)>& use) {
            // Evaluated anew on each call, because the dialog exists only while it is open. It
            // gives null when the active modal window is of another class, such as the pop-up
            // itself.
            const auto shown = [] { return qobject_cast<QColorDialog*>(QApplication::activeModalWidget()); };
            QToolButton* button = markedToolButton(p, "mvroutputcolorpanel");
            scrolledTo(button);
            // The click does not return while the dialog runs, so `use` is called from within the
            // dialog's loop and has to end the dialog. Visibility is awaited first, because `use`
            // clicks and types in it.
            if (!lookWhileOpen([shown] { return shown() && shown()->isVisible(); }, [shown, use] { use(shown()); },
                               [button] { tiventest::clickAt(button); }))
                report(QStringLiteral("colorDialog=none"));
        };
        // Width 20 and height 8 make a ratio of 2.5, so with the lock keeping it a width of 30
        // goes with a height of 12. After unlocking, the width of 40 shows whether the height now
        // stays as it is. The colour is reset before the panel is cancelled, so a cancel that
        // still changed it would show against the reset value.
        const std::vector<std::pair<const char*, std::function<void(QWidget*)>>> steps = {
            {"borderSoft", [&](QWidget* p) { clickDrawn(static_cast<QPushButton*>(scrolledTo(shownButton(p, QStringLiteral("Soft"))))); }},
            {"borderWidth", [&](QWidget* p) { typeSize(p, "Width", 20); }},
            {"borderHeight", [&](QWidget* p) { typeSize(p, "Height", 8); }},
            {"borderLock", [&](QWidget* p) { tiventest::clickAt(scrolledTo(markedToolButton(p, "lockbutton"))); }},
            {"borderLockedWidth", [&](QWidget* p) { typeSize(p, "Width", 30); }},
            {"borderUnlock", [&](QWidget* p) { tiventest::clickAt(scrolledTo(markedToolButton(p, "lockbutton"))); }},
            {"borderUnlockedWidth", [&](QWidget* p) { typeSize(p, "Width", 40); }},
            {"borderColorReset", [&](QWidget* p) { tiventest::clickAt(scrolledTo(colour(p)->button())); }},
            {"borderPanelCancel", [&](QWidget* p) {
                 panel(p, [this](QColorDialog* d) {
                     // Taken before Escape, which rejects the dialog and hides it.
                     savePicture(d, QStringLiteral("layerpages-borderPanel.png"));
                     QTest::keyClick(d, Qt::Key_Escape);
                 });
             }},
            {"borderPanelChosen", [&](QWidget* p) {
                 panel(p, [](QColorDialog* d) {
                     // The dialog's field for the hexadecimal colour has no public accessor, so it
                     // is recognised by its content: a visible line edit whose text starts with
                     // "#".
                     for (QLineEdit* html : d->findChildren<QLineEdit*>())
                         if (html->isVisible() && html->text().startsWith('#')) {
                             // As with the layer's name, the old value is selected first so that
                             // typing replaces it. The colour typed is red 10, green 20, blue 30.
                             tiventest::clickAt(html);
                             QTest::keyClick(html, Qt::Key_A, Qt::ControlModifier);
                             QTest::keyClicks(html, QStringLiteral("#0a141e"));
                         }
                     // OK accepts the colour and ends the dialog's loop, which lets the click that
                     // opened it return.
                     if (auto* box = d->findChild<QDialogButtonBox*>())
                         tiventest::clickAt(box->button(QDialogButtonBox::Ok));
                 });
             }},
            {"borderNone", [&](QWidget* p) { clickDrawn(static_cast<QPushButton*>(scrolledTo(shownButton(p, QStringLiteral("None"))))); }},
        };
        runPageSteps(tabs, 0, kClass, QStringLiteral("borderStart"), steps, ready, look, {QStringLiteral("borderLockedWidth")});
    }

    // The general page: the mask switched on, its left band dragged, Reset, the mask off
    // by its text button; then the soft border on, its width's plus, its red typed, and
    // the border off.
    void editMaskAndBorder(QTabBar* tabs)
    {
        static const char* kClass = "Programming::Internal::LayerSupplementGeneral";
        using Korvo::Widgets::ZelkSliderLineEditWidget;
        const auto mask = [](QWidget* p) { return p->findChild<QWidget*>(QStringLiteral("LayerMaskWidget")); };
        // Both helpers are static members, so plain function pointers will do; the local names let
        // the lambdas below call them like the other lookups.
        const auto borderEditor = &LayerPopupDriverPlugin::borderEditor;
        const auto button = &LayerPopupDriverPlugin::shownButton;
        const auto look = [&](const QString& step) {
            QWidget* page = revisit(tabs, 0, kClass);
            QWidget* m = page ? mask(page) : nullptr;
            ZelkSliderLineEditWidget* width = page ? borderEditor(page, QStringLiteral("Width")) : nullptr;
            auto* color = page ? page->findChild<Korvo::Widgets::SupplememtColorWidget*>() : nullptr;
            QPushButton* soft = page ? button(page, QStringLiteral("Soft")) : nullptr;
            if (!m || !width || !color || !soft) {
                reportShown(step, QStringLiteral("noGeneralPage"));
                return;
            }
            // QRect counts its right and bottom edges inclusively: a mask at 0,0 of 100x50 is
            // reported as 0,0,99,49. Keep this in mind when comparing these numbers with widths.
            const QRect maskRect = m_layer->getMaskRect();
            reportShown(step, QStringLiteral("shown=mask:%1 left:%2 soft:%3 width:%4 red:%5 model=mask:%6 %7,%8,%9,%10 border:%11 %12 red:%13")
                                  .arg(int(m->findChild<QCheckBox*>(QStringLiteral("checkBox"))->isChecked()))
                                  .arg(m->findChild<ZelkSliderLineEditWidget*>(QStringLiteral("left"))->getCurValue())
                                  .arg(int(soft->isChecked()))
                                  .arg(width->getCurValue())
                                  .arg(color->redSlider()->getCurValue())
                                  .arg(int(m_layer->getMaskEnable()))
                                  .arg(maskRect.left()).arg(maskRect.top()).arg(maskRect.right()).arg(maskRect.bottom())
                                  .arg(int(m_layer->getBorderType()))
                                  .arg(m_layer->getBorderWidth())
                                  .arg(m_layer->getBorderColor().red()));
        };
        // The mask is switched on by its box but off by its text button, so both ways are used
        // once. The border steps follow after the mask is off.
        const std::vector<std::pair<const char*, std::function<void(QWidget*)>>> steps = {
            {"maskOn", [&](QWidget* p) { clickBox(mask(p)->findChild<QCheckBox*>(QStringLiteral("checkBox"))); }},
            {"maskLeft", [&](QWidget* p) {
                 // The 40 are pixels of handle travel and not a mask width. The resulting value
                 // depends on the slider's length and range, so the look reports what came out.
                 dragHandle(mask(p)->findChild<ZelkSliderLineEditWidget*>(QStringLiteral("left"))->getSlider(), 40);
             }},
            {"maskReset", [&](QWidget* p) { clickDrawn(mask(p)->findChild<QPushButton*>(QStringLiteral("reset"))); }},
            {"maskOff", [&](QWidget* p) { clickDrawn(mask(p)->findChild<QPushButton*>(QStringLiteral("enable"))); }},
            {"borderOn", [&](QWidget* p) { clickDrawn(button(p, QStringLiteral("Soft"))); }},
            {"borderWidth", [&](QWidget* p) { tiventest::clickAt(borderEditor(p, QStringLiteral("Width"))->plusButton()); }},
            {"borderColor", [&](QWidget* p) { tiventest::typeInto(p->findChild<Korvo::Widgets::SupplememtColorWidget*>()->redSlider(), 200); }},
            {"borderOff", [&](QWidget* p) { clickDrawn(button(p, QStringLiteral("None"))); }},
        };
        showTab(tabs, 0);
        look(QStringLiteral("generalStart"));
        for (const auto& step : steps) {
            if (QWidget* page = shownPage(kClass))
                if (mask(page) && button(page, QStringLiteral("Soft")) && borderEditor(page, QStringLiteral("Width")))
                    step.second(page);
            look(QLatin1String(step.first));
            // The pictures are taken after the look, so they show the page as it appears on coming
            // back to it and not in the middle of the edit.
            if (QLatin1String(step.first) == QLatin1String("maskLeft") || QLatin1String(step.first) == QLatin1String("borderColor"))
                savePicture(Core::PropertyPopupPlaceHolder::getInstance(), QStringLiteral("layerpages-%1.png").arg(QLatin1String(step.first)));
        }
    }

    // The general page: the "Vertical" flip, then "Normal"; the background box ticked and
    // cleared; the mask on by its box, its top, bottom and right widths typed, the mask off
    // by its box.
    void editFlipBackgroundAndMaskEdges(QTabBar* tabs)
    {
        static const char* kClass = "Programming::Internal::LayerSupplementGeneral";
        using Korvo::Widgets::ZelkSliderLineEditWidget;
        // Unlike shownButton(), this also asks for the property that marks the flip buttons, so
        // another button with the text or tip "Normal" is not taken for one of them.
        const auto flip = [](QWidget* p, const QString& textOrTip) -> QPushButton* {
            for (QPushButton* b : p->findChildren<QPushButton*>())
                if (b->property("SupplementGeneralTypeButton").toBool() && b->isVisible()
                    && (b->text() == textOrTip || b->toolTip() == textOrTip))
                    return b;
            return nullptr;
        };
        const auto background = [](QWidget* p) -> QCheckBox* {
            for (QCheckBox* b : p->findChildren<QCheckBox*>())
                if (b->property("backgroundBox").toBool())
                    return b;
            return nullptr;
        };
        const auto mask = [](QWidget* p) { return p->findChild<QWidget*>(QStringLiteral("LayerMaskWidget")); };
        // Uses the mask widget without a test, so it may be called only on a page for which
        // ready() holds.
        const auto edge = [&](QWidget* p, const char* name) {
            return mask(p)->findChild<ZelkSliderLineEditWidget*>(QLatin1String(name));
        };
        const auto ready = [&](QWidget* p) {
            return p && flip(p, QStringLiteral("Vertical")) && flip(p, QStringLiteral("Normal")) && background(p) && mask(p);
        };
        const auto look = [&](const QString& step) {
            QWidget* page = revisit(tabs, 0, kClass);
            if (!ready(page)) {
                reportShown(step, QStringLiteral("noGeneralPage"));
                return;
            }
            // The last marked label of the page is used; without one the report ends with an empty
            // tip.
            QLabel* tip = nullptr;
            for (QLabel* l : page->findChildren<QLabel*>())
                if (l->property("tipLabel").toBool())
                    tip = l;
            // The number is the place in `tips`, 0 for Normal to 3 for Diagonal, and -1 when no
            // button is checked. Should more than one be checked, the highest number is reported.
            int flipShown = -1;
            const char* tips[] = {"Normal", "Horizontal", "Vertical", "Diagonal"};
            for (int id = 0; id < 4; ++id)
                if (QPushButton* b = flip(page, QLatin1String(tips[id])); b && b->isChecked())
                    flipShown = id;
            const QRect m = m_layer->getMaskRect();
            // "hv" is two digits, horizontal then vertical, so a layer flipped vertically reads
            // "hv:01" and belongs with "flip:2". The tip goes in last because it is free text: a
            // percent sign and digit in it would be taken for a placeholder by a later arg().
            reportShown(step, QStringLiteral("shown=flip:%1 background:%2 mask:%3 top:%4 bottom:%5 right:%6 "
                                             "model=hv:%7%8 background:%9 window:%10 mask:%11 %12,%13,%14,%15 tip=%16")
                                  .arg(flipShown)
                                  .arg(int(background(page)->isChecked()))
                                  .arg(int(mask(page)->findChild<QCheckBox*>(QStringLiteral("checkBox"))->isChecked()))
                                  .arg(edge(page, "top")->getCurValue())
                                  .arg(edge(page, "bottom")->getCurValue())
                                  .arg(edge(page, "right")->getCurValue())
                                  .arg(int(m_layer->getHoriImageEnabled()))
                                  .arg(int(m_layer->getVertImageEnabled()))
                                  .arg(int(m_layer->getBackgroundEnable()))
                                  .arg(rect(m_layer->getWindowRect()))
                                  .arg(int(m_layer->getMaskEnable()))
                                  .arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom())
                                  .arg(tip ? tip->text() : QString()));
        };
        const auto typeEdge = [&](QWidget* p, const char* name, int value) {
            tiventest::typeInto(static_cast<ZelkSliderLineEditWidget*>(scrolledTo(edge(p, name))), value);
        };
        // A click toggles the box, so one lambda serves both "maskOn" and "maskOff". Which way it
        // goes depends on the state left by the steps before.
        const auto maskBox = [&](QWidget* p) {
            clickBox(static_cast<QCheckBox*>(scrolledTo(mask(p)->findChild<QCheckBox*>(QStringLiteral("checkBox")))));
        };
        // The three edges get different values, 20, 30 and 40, so a width that ended up on the
        // wrong edge shows in the report. They are typed between "maskOn" and "maskOff", while the
        // mask is on.
        const std::vector<std::pair<const char*, std::function<void(QWidget*)>>> steps = {
            {"flipVertical", [&](QWidget* p) { clickDrawn(static_cast<QPushButton*>(scrolledTo(flip(p, QStringLiteral("Vertical"))))); }},
            {"flipNormal", [&](QWidget* p) { clickDrawn(static_cast<QPushButton*>(scrolledTo(flip(p, QStringLiteral("Normal"))))); }},
            {"backgroundOn", [&](QWidget* p) { clickBox(static_cast<QCheckBox*>(scrolledTo(background(p)))); }},
            {"backgroundOff", [&](QWidget* p) { clickBox(static_cast<QCheckBox*>(scrolledTo(background(p)))); }},
            {"maskOn", maskBox},
            {"maskTop", [&](QWidget* p) { typeEdge(p, "top", 20); }},
            {"maskBottom", [&](QWidget* p) { typeEdge(p, "bottom", 30); }},
            {"maskRight", [&](QWidget* p) { typeEdge(p, "right", 40); }},
            {"maskOff", maskBox},
        };
        runPageSteps(tabs, 0, kClass, QStringLiteral("generalStart"), steps, ready, look,
                     {QStringLiteral("backgroundOn"), QStringLiteral("maskRight")});
    }

    // Shows tab `tab`, looks at its page as `start`, then runs each step on the page of
    // class `className` while `ready` holds and looks at it again after it; the pictured
    // steps' pop-up goes to "layerpages-<step>.png".
    using PageSteps = std::vector<std::pair<const char*, std::function<void(QWidget*)>>>;
    // The step loop shared by the border and the flip methods. The step's name is its report
    // label, the key looked up in `pictured` and part of the picture's file name, so renaming a
    // step changes all three.
    void runPageSteps(QTabBar* tabs, int tab, const char* className, const QString& start, const PageSteps& steps,
                      const std::function<bool(QWidget*)>& ready, const std::function<void(const QString&)>& look,
                      const QStringList& pictured)
    {
        showTab(tabs, tab);
        // A look before the first step gives the values against which the first change is read.
        look(start);
        for (const auto& step : steps) {
            // `ready` is called also when no page is shown, so it must accept null. When it fails
            // the step is skipped, but the look below still runs, and every step leaves its line
            // in the report.
            if (QWidget* page = shownPage(className); ready(page))
                step.second(page);
            const QString name = QLatin1String(step.first);
            look(name);
            if (pictured.contains(name))
                savePicture(Core::PropertyPopupPlaceHolder::getInstance(), QStringLiteral("layerpages-%1.png").arg(name));
        }
    }

    // Read once from the environment in drive(); empty when the variable is not set.
    QString m_steps;
    // Shared ownership keeps the layer alive while the pop-up edits it. It is assigned in drive()
    // before the pop-up opens, because the looks read the model's side of their reports through
    // it.
    std::shared_ptr<Model::Layer> m_layer;
};

#include "layerpopupdriverplugin.moc"
