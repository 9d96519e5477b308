// The input tiles: one per online input, carrying the input's name to the canvas, where
// a drop creates a PVW layer that a take brings to PGM.
#include "pagefixture.h"

#include "inputtiles.h"
#include "pvmpanelview.h"

#include <model/connector.h>
#include <model/input.h>
#include <model/materail.h>
#include <model/slot.h>

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>

namespace {

bool sendDrag(QWidget* target, QEvent::Type type, const QPoint& at, QMimeData* data)
{
    if (type == QEvent::DragEnter) {
        QDragEnterEvent e(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
        return e.isAccepted();
    }
    if (type == QEvent::DragMove) {
        QDragMoveEvent e(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
        return e.isAccepted();
    }
    QDropEvent e(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
    return e.isAccepted();
}

class TileTest : public PageFixture
{
};

} // namespace

TEST_F(TileTest, oneTilePerOnlineInputAndADropThenTakeReachesPGM)
{
    enterPage();
    page()->reloadInputTiles();
    int online = 0;
    for (const auto& input : m_device->getInputs())
        online += input.data()->getIsOnline();
    const auto tiles = ui()->frameInput->items();
    ASSERT_EQ(tiles.size(), online);
    ASSERT_GT(online, 0);
    QStringList names;
    for (auto* t : tiles)
        names << static_cast<flickrInputItem*>(t)->inputName();
    ASSERT_TRUE(names.contains(QStringLiteral("Input 1-3"))) << names.join(',').toStdString();

    // The second screen, whose PGM is empty.
    page()->screenButtons()[1]->click();
    settle();
    const auto screen = m_device->getScreens().at(1);
    const auto widget = page()->activeScreenWidget();
    ASSERT_TRUE(widget);
    const size_t before = screen->getPVWLayers().size();
    std::unique_ptr<QMimeData> data(flickrInputItem::dragData(QStringLiteral("Input 1-3")));
    QWidget* viewport = widget->pvwView()->viewport();
    const QPoint at = viewport->rect().center();
    sendDrag(viewport, QEvent::DragEnter, at, data.get());
    sendDrag(viewport, QEvent::DragMove, at, data.get());
    sendDrag(viewport, QEvent::Drop, at, data.get());
    settle();
    ASSERT_EQ(screen->getPVWLayers().size(), before + 1);

    ui()->buttonTake->click();
    QSignalSpy changed(screen.get(), &Model::Screen::signal_stateChanged);
    for (int i = 0; i < 50 && screen->getState() != Model::Screen::Idle; ++i)
        changed.wait(100);
    EXPECT_EQ(screen->getPGMLayers().size(), before + 1);
    savePicture(QStringLiteral("page-drop-take.png"));

    // The material tile's payload is "<key>,<type>".
    std::unique_ptr<QMimeData> material(flickMaterailItem::dragData(3, 1));
    EXPECT_EQ(material->data(QStringLiteral("application/tiven.interface.materail")), QByteArray("3,1"));
}

TEST_F(TileTest, inputVideoRefreshesTheTilesOnlyWhileTheInputTabShows)
{
    enterPage();
    page()->reloadInputTiles();
    const auto tiles = ui()->frameInput->items();
    ASSERT_FALSE(tiles.isEmpty());
    auto* tile = static_cast<flickrInputItem*>(tiles.front());
    // The input's current frame as the core hands it out.
    Model::Input* input = m_device->findInput(tile->inputName()).data();
    ASSERT_TRUE(input);
    QImage frame(3840, 2160, QImage::Format_ARGB32);
    frame.fill(Qt::green);
    input->setPixmap(frame);
    ui()->tabWidget->setCurrentWidget(ui()->Image);
    m_plugin->updateInputVideo();
    EXPECT_TRUE(tile->preview().isNull());
    ui()->tabWidget->setCurrentWidget(ui()->Input);
    m_plugin->updateInputVideo();
    EXPECT_EQ(tile->preview().size(), tile->iconSize()) << "the frame comes at the icon's size";
    EXPECT_EQ(tile->preview().toImage().pixelColor(10, 10), QColor(Qt::green));
}

// The tiles stand one above the other in the narrow panel; its arrows page through them,
// so that the last input can be reached and dragged as well as the first.
TEST_F(TileTest, theTilesStandInAColumnAndTheArrowsReachTheLastOne)
{
    // The window's default size, where the panel shows fewer tiles than the demo device
    // has inputs.
    m_window->resize(1260, 700);
    m_window->show();
    enterPage();
    page()->reloadInputTiles();
    settle();
    const auto tiles = ui()->frameInput->items();
    ASSERT_GE(tiles.size(), 3);
    EXPECT_EQ(tiles.at(0)->x(), tiles.at(1)->x());
    EXPECT_GT(tiles.at(1)->y(), tiles.at(0)->y());
    const auto shows = [](QWidget* tile) { return tile->visibleRegion().contains(tile->rect().center()); };
    ASSERT_TRUE(shows(tiles.first()));
    ASSERT_FALSE(shows(tiles.last())) << "the demo device has more inputs than the panel shows";
    EXPECT_FALSE(ui()->toolButton_arrow_top->isEnabled());
    ASSERT_TRUE(ui()->toolButton_arrow_down->isEnabled());
    for (int i = 0; i < tiles.size() && ui()->toolButton_arrow_down->isEnabled(); ++i) {
        ui()->toolButton_arrow_down->click();
        settle();
    }
    EXPECT_TRUE(shows(tiles.last()));
    EXPECT_TRUE(ui()->toolButton_arrow_top->isEnabled());
    savePicture(QStringLiteral("page-input-column-end.png"));
}

// Each refill shows the inputs online at that moment, not those of the first refill.
TEST_F(TileTest, everyRefillFollowsTheInputsOnlineThen)
{
    enterPage();
    page()->reloadInputTiles();
    const int before = ui()->frameInput->items().size();
    ASSERT_GT(before, 0);
    std::shared_ptr<Model::Slot> card;
    for (const auto& input : m_device->getInputs())
        if (!card && input.data()->getIsOnline())
            card = input.data()->getSlot();
    ASSERT_TRUE(card);
    card->setOnline(Model::Slot::Offline);
    page()->reloadInputTiles();
    EXPECT_LT(ui()->frameInput->items().size(), before);
    card->setOnline(Model::Slot::Normal);
    page()->reloadInputTiles();
    EXPECT_EQ(ui()->frameInput->items().size(), before);
}

// A drag starts from the left button alone: an input tile moved with the right button
// also held, or a material tile pressed with the right button, makes none.
TEST_F(TileTest, onlyTheLeftButtonStartsATilesDrag)
{
    enterPage();
    const Model::weak_RInput input = m_device->findInput(QStringLiteral("Input 1-3"));
    ASSERT_TRUE(input.data());
    const QPoint at(20, 20);
    const struct
    {
        Qt::MouseButtons held;
        bool drags;
    } moves[] = {{Qt::LeftButton, true}, {Qt::LeftButton | Qt::RightButton, false}, {Qt::RightButton, false}};
    for (const auto& c : moves) {
        flickrInputItem tile(input);
        QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, c.held, Qt::NoModifier);
        QApplication::sendEvent(&tile, &move);
        // The drag object lives until the event loop turns.
        const QList<QDrag*> drags = tile.findChildren<QDrag*>();
        ASSERT_EQ(drags.size(), c.drags ? 1 : 0) << int(c.held);
        if (c.drags) {
            EXPECT_EQ(drags.front()->mimeData()->data(QStringLiteral("application/tiven.interface.input")),
                      QByteArray("Input 1-3"));
        }
    }
    const struct
    {
        Qt::MouseButton button;
        bool drags;
    } presses[] = {{Qt::LeftButton, true}, {Qt::RightButton, false}};
    for (const auto& c : presses) {
        flickMaterailItem tile(3, int(Model::Materail::LOGO));
        QMouseEvent press(QEvent::MouseButtonPress, at, c.button, c.button, Qt::NoModifier);
        QApplication::sendEvent(&tile, &press);
        const QList<QDrag*> drags = tile.findChildren<QDrag*>();
        ASSERT_EQ(drags.size(), c.drags ? 1 : 0) << int(c.button);
        if (c.drags) {
            EXPECT_EQ(drags.front()->mimeData()->data(QStringLiteral("application/tiven.interface.materail")),
                      QStringLiteral("3,%1").arg(int(Model::Materail::LOGO)).toUtf8());
        }
    }
}

// An input without a signal gets the core's small fill; the tile stretches it over the
// whole picture rather than drawing a dot.
TEST_F(TileTest, anInputWithoutASignalFillsTheWholePicture)
{
    const Model::weak_RInput input = m_device->findInput(QStringLiteral("Input 1-3"));
    ASSERT_TRUE(input.data());
    for (const auto& connector : input.data()->getConnectors())
        connector->setActived(false);
    ASSERT_FALSE(input.data()->isActive());
    enterPage();
    ui()->tabWidget->setCurrentWidget(ui()->Input);
    page()->reloadInputTiles();
    flickrInputItem* tile = nullptr;
    for (auto* t : ui()->frameInput->items())
        if (static_cast<flickrInputItem*>(t)->inputName() == QStringLiteral("Input 1-3"))
            tile = static_cast<flickrInputItem*>(t);
    ASSERT_TRUE(tile);
    m_plugin->updateInputVideo();
    ASSERT_FALSE(tile->preview().isNull());
    ASSERT_NE(tile->preview().size(), tile->iconSize()) << "the fill comes in its own size";
    const QImage drawn = tile->icon().pixmap(tile->iconSize()).toImage();
    ASSERT_EQ(drawn.size(), tile->iconSize());
    const QColor fill = tile->preview().toImage().pixelColor(0, 0);
    for (const QPoint& p : {QPoint(0, 0), drawn.rect().center(), drawn.rect().bottomRight()}) {
        EXPECT_EQ(drawn.pixelColor(p), fill) << p.x() << ',' << p.y();
    }
    savePicture(QStringLiteral("page-input-without-signal.png"));
}
