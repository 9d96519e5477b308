#pragma once
// A screen's item moved on the centre page's canvas, and the canvas rectangles the device
// was sent for a screen: what the centre tests of a move read.

#include <control/callrecorder.h>
#include <fenwald/screenlayoutwidget.h>
#include <model/auxscreen.h>
#include <model/screen.h>

#include <QPointF>
#include <QRect>

#include <gtest/gtest.h>

#include <vector>

namespace centretest {

// The canvas rectangles sent for the screen under its rect key (an AUX screen has a key of
// its own).
inline std::vector<QRect> canvasRectsSent(const Model::ScreenBase* screen)
{
    const int key = screen->getScreenType() == Model::ScreenBase::AuxScreenType ? int(Model::AuxScreen::Rect)
                                                                                : int(Model::Screen::CanvasRect);
    std::vector<QRect> rects;
    for (const auto& call : control::CallRecorder::instance()->calls())
        if (call.object.address == screen && call.hasKey(key))
            rects.push_back(call.valueOf(key)->value.cast<QRect>());
    return rects;
}

// Moves the item by `by` and tells the page, as the end of a drag does, with the recorder
// cleared first.
inline void moveItemBy(Fenwald::ScreenLayoutWidget* item, QPointF by)
{
    control::CallRecorder::instance()->clear();
    item->setPos(item->pos() + by);
    emit item->moveOver(item);
}

// The device was sent the item's place once, at the given size, and the screen holds it.
inline void expectPlaceSentOnce(const Model::ScreenBase* screen, const Fenwald::ScreenLayoutWidget* item, QSize size)
{
    const auto sent = canvasRectsSent(screen);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front(), QRect(item->sceneBoundingRect().topLeft().toPoint(), size));
    EXPECT_EQ(screen->rect(), sent.front());
}

} // namespace centretest
