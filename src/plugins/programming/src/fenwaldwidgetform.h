/*
 * Builds the widget tree of the programming page and keeps pointers to its parts, which
 * FenwaldWidget reaches through ui. setupUi creates a wide left column (header, screens, tools,
 * switch bar) and a narrow right one (tabs, All Cut, All Take), lets retranslateUi write the texts
 * and binds slots by object name last. The private helpers construct and name a widget or layout
 * and apply the limits they are given, with negative numbers standing for "not given". The
 * pointers are unset until setupUi has run, and the Qt parents own what they point to.
 * retranslateUi can run again at a later time; setupUi is for one run per form.
 */
#pragma once
// The programming page's form: every frame, layout, button, editor and scroll area of
// the page with its object name, size limits and style, and the texts of the form.

#include <korvoutils/flickrframe.h>
#include <korvowidgets/touchcheckbox.h>
#include <korvowidgets/zelkslidereditwidget.h>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace Ui {

// A plain holder of pointers, not a QObject. It has no destructor that deletes anything: the
// widgets die with the form, so the pointers must not be used after that. The Ui namespace keeps
// it apart from the page class of the same name.
class FenwaldWidget
{
public:
    // The largest size Qt allows a widget, and the default maximum. Given as one side of a maximum
    // size it leaves that side unbounded, as in {32, kMax}: 32 pixels wide at most, any height.
    static constexpr int kMax = 16777215;

    QHBoxLayout* horizontalLayout_15;
    QVBoxLayout* verticalLayout_11;
    QFrame* frameHeader;
    QHBoxLayout* horizontalLayout;
    // initTakeButtonStatus disables this frame together with cboxMulti, the take and cut buttons
    // and the T-bar button while a screen of the device is busy. It enables the frame again before
    // it looks at the selection, so a frozen PGM locks the take controls but not this frame.
    QFrame* frameScreens;
    QHBoxLayout* horizontalLayout_5;
    QFrame* frame;
    QHBoxLayout* horizontalLayout_9;
    QHBoxLayout* horizontalLayout_8;
    QToolButton* buttonLeft;
    QToolButton* buttonRight;
    Korvo::Widgets::TouchCheckBox* cboxMulti;
    QLabel* label_HLine_3;
    QHBoxLayout* horizontalLayout_14;
    QFrame* frame_left;
    QHBoxLayout* horizontalLayout_6;
    QVBoxLayout* verticalLayout_2;
    QToolButton* toolButton_arrow_left;
    QVBoxLayout* verticalLayout;
    QFrame* frameContent;
    QHBoxLayout* horizontalLayout_4;
    QScrollBar* scrollBarScreen;
    QFrame* frame_right;
    QHBoxLayout* horizontalLayout_13;
    QVBoxLayout* verticalLayout_13;
    QToolButton* toolButton_arrow_right;
    QLabel* label_HLine_2;
    QScrollArea* scrollArea_3;
    QWidget* scrollAreaWidgetContents_3;
    QVBoxLayout* verticalLayout_6;
    QFrame* frame_4;
    QHBoxLayout* horizontalLayout_18;
    QFrame* frame_2;
    QHBoxLayout* horizontalLayout_16;
    // setEditButtonsEnabled switches the seven align buttons as one group with the three expand
    // buttons, buttonRatio, buttonRemove and buttonReset. A new layer edit button has to be added
    // to that list as well, or it stays enabled when the group is off.
    QToolButton* buttonAlignLeft;
    QToolButton* buttonAlignTop;
    QToolButton* buttonAlignRight;
    QToolButton* buttonAlignBottom;
    QToolButton* buttonAlignHCenter;
    QToolButton* buttonAlignVCenter;
    QToolButton* buttonAlignCenter;
    QLabel* label_VLine4;
    QLabel* label_6;
    QToolButton* buttonZUp;
    QToolButton* buttoZDown;
    QToolButton* buttonZTop;
    QToolButton* buttonZBottom;
    QLabel* label_VLine5;
    QLabel* label_7;
    QToolButton* buttonHExpand;
    QToolButton* buttonVExpand;
    QToolButton* buttonExpand;
    QLabel* label_VLine6;
    QHBoxLayout* horizontalLayout_17;
    QLabel* label_5;
    QLabel* labelScale;
    QToolButton* buttonZoomIn;
    QToolButton* buttonZoomOut;
    QLabel* label_VLine7;
    QHBoxLayout* horizontalLayout_2;
    QLabel* label;
    QToolButton* buttonSelectAll;
    QToolButton* buttonRemove;
    QLabel* label_2;
    QToolButton* buttonClear;
    QToolButton* buttonLock;
    QToolButton* buttonReset;
    QToolButton* buttonMatch;
    QFrame* frame_3;
    QHBoxLayout* horizontalLayout_12;
    QGridLayout* gridLayout;
    QToolButton* buttonLayout;
    QToolButton* buttonRatio;
    QLabel* label_VLine1;
    QLabel* label_VLine2;
    QFrame* rectFrame;
    QHBoxLayout* horizontalLayout_7;
    QVBoxLayout* verticalLayout_7;
    // Disabling the position editors through setPositionControlsEnabled also drops their
    // connections to the page and then sets them to 0. The order keeps that 0 from reaching the
    // page as an edit, and enabling them again does not restore the connections.
    Korvo::Widgets::ZelkSliderLineEditWidget* xPosWidget;
    Korvo::Widgets::ZelkSliderLineEditWidget* yPosWidget;
    QVBoxLayout* verticalLayout_10;
    // The size editors follow the same rule in setSizeControlsEnabled: disconnected first, then
    // set to 0, and left for the caller to connect again.
    Korvo::Widgets::ZelkSliderLineEditWidget* widthWidget;
    Korvo::Widgets::ZelkSliderLineEditWidget* heightWidget;
    QLabel* label_VLine3;
    QVBoxLayout* verticalLayout_16;
    // Its check mark follows the device: when updateDeviceInfo refuses the swap setting,
    // slot_buttonSwapPgm_toggled puts the mark back with signals blocked, so that the correction
    // does not count as another toggle.
    QToolButton* buttonSwapPgm;
    QToolButton* buttonCut;
    // Carries the effect of the next single-screen take, which showEffect displays on it. A take
    // of several screens uses Fade whatever this button shows.
    QToolButton* buttonEffect;
    QVBoxLayout* verticalLayout_14;
    // Transition time in seconds. updateSpeed writes the clamped value here, reads it back and
    // sends it to the selected screens in milliseconds, so the rounding of this editor decides
    // what they get: 0.3 becomes 300.
    QDoubleSpinBox* editSpeed;
    QHBoxLayout* horizontalLayout_3;
    QToolButton* buttonDecr;
    QToolButton* buttonIncr;
    QToolButton* buttonTake;
    // Only the button that opens the lever. The lever is a separate Korvo::Widgets::tbar, which
    // on_tbar_clicked creates on first use and places above this button.
    QToolButton* tbar;
    QLabel* label_VLine;
    QVBoxLayout* verticalLayout_15;
    // Checked only when all selected screens are faded to black, and unchecked for an empty
    // selection. syncFtbButton sets it with signals blocked, since a toggle would send the value
    // to the screens again.
    QToolButton* buttonFTB;
    // Works against buttonFTB: turning one on turns the other off for the selected screens that
    // have it. The handlers therefore sync both buttons after a change.
    QToolButton* buttonPGMFreeze;
    QVBoxLayout* verticalLayout_17;
    QToolButton* buttonLayerDetail;
    QPushButton* buttonShortcut;
    QToolButton* buttonPreset;
    QLabel* label_VLine_2;
    QVBoxLayout* verticalLayout_3;
    QTabWidget* tabWidget;
    QWidget* Input;
    QVBoxLayout* verticalLayout_5;
    Korvo::Utils::FlickrFrame* frameInput;
    QWidget* widget;
    QHBoxLayout* horizontalLayout_20;
    QHBoxLayout* horizontalLayout_19;
    QVBoxLayout* verticalLayout_4;
    QLabel* label_image;
    QLabel* label_text;
    QLabel* label_HLine_4;
    QFrame* frame_arrow;
    QGridLayout* gridLayout_4;
    QToolButton* toolButton_arrow_top;
    QToolButton* toolButton_arrow_down;
    QWidget* Image;
    QVBoxLayout* verticalLayout_12;
    QScrollArea* scrollArea_materail;
    QWidget* scrollAreaWidgetContents_2;
    QVBoxLayout* verticalLayout_9;
    QFrame* frameBKGBar;
    QHBoxLayout* horizontalLayout_10;
    QLabel* label_3;
    QToolButton* buttonBKGExpand;
    QFrame* frameBKG;
    QFrame* frameLogoBar;
    QHBoxLayout* horizontalLayout_11;
    QLabel* label_4;
    QToolButton* buttonLogoExpand;
    QFrame* frameLogo;
    QLabel* label_HLine_5;
    QFrame* frame_arrow_2;
    QGridLayout* gridLayout_6;
    QToolButton* toolButton_arrow_top_3;
    QToolButton* toolButton_arrow_down_3;
    QLabel* label_HLine;
    QFrame* frame_toolButton;
    QHBoxLayout* horizontalLayout_21;
    // The functions that lock Take, Cut and the T-bar button leave the two All buttons alone.
    // switchScreens does the refusing for them: it returns while the device is taking or a T-bar
    // move runs, and it drops frozen and busy screens from the batch.
    QToolButton* buttonAllCut;
    QToolButton* buttonAllTake;

    // Creates the tree from the outside in, because a helper needs its parent pointer to be set
    // already. Within a layout the order of the add calls is the order on screen. A second run on
    // the same form would build a second set of widgets and meet a form that already has a layout.
    void setupUi(QWidget* form)
    {
        using P = QSizePolicy;
        // A name the caller has given is kept. The translations do not depend on it, since
        // retranslateUi passes its context as a literal.
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("FenwaldWidget"));
        form->resize(1257, 784);
        form->setStyleSheet(QString());
        // The outermost layout, installed on the form itself. It receives the left column with
        // stretch 8, a black line with stretch 0 and the right column with stretch 2.
        horizontalLayout_15 = box<QHBoxLayout>(form, "horizontalLayout_15", 0, {0, 0, 0, 0});
        // Without a parent the layout floats until addLayout hands it to horizontalLayout_15
        // further down. The widgets put into it meanwhile are already children of the form, so
        // they have an owner throughout.
        verticalLayout_11 = box<QVBoxLayout>(nullptr, "verticalLayout_11", 0);

        // Screen header.
        frameHeader = make<QFrame>(form, "frameHeader", P::Preferred, P::Fixed, {0, 38}, {kMax, 38});
        horizontalLayout = box<QHBoxLayout>(frameHeader, "horizontalLayout", 0, {0, 0, 0, 0});
        frameScreens = make<QFrame>(frameHeader, "frameScreens", P::Expanding, P::Preferred);
        panel(frameScreens);
        // Nothing is added to this layout here. Zero margins and spacing let whatever is placed in
        // the frame use its full area.
        horizontalLayout_5 = box<QHBoxLayout>(frameScreens, "horizontalLayout_5", 0, {0, 0, 0, 0});
        horizontalLayout->addWidget(frameScreens);
        frame = make<QFrame>(frameHeader, "frame", P::Preferred, P::Expanding, {150, 0}, {kMax, kMax});
        panel(frame);
        horizontalLayout_9 = box<QHBoxLayout>(frame, "horizontalLayout_9", 0, {0, 0, 0, 0});
        horizontalLayout_8 = box<QHBoxLayout>(nullptr, "horizontalLayout_8", 8, {0, -1, 0, -1});
        buttonLeft = make<QToolButton>(frame, "buttonLeft", P::Preferred, P::Preferred, {-1, -1}, {kMax, kMax});
        buttonLeft->setIconSize(QSize(36, 36));
        horizontalLayout_8->addWidget(buttonLeft);
        buttonRight = make<QToolButton>(frame, "buttonRight", P::Preferred, P::Preferred);
        buttonRight->setIconSize(QSize(36, 36));
        horizontalLayout_8->addWidget(buttonRight);
        horizontalLayout_9->addLayout(horizontalLayout_8);
        // Built directly because its constructor takes a direction besides the parent, which make
        // cannot pass. name then does the rest of what make would have done.
        cboxMulti = new Korvo::Widgets::TouchCheckBox(frame, Korvo::Widgets::TouchCheckBox::direction(0));
        name(cboxMulti, "cboxMulti", P::Preferred, P::Preferred, {28, 28});
        panel(cboxMulti);
        horizontalLayout_9->addWidget(cboxMulti);
        horizontalLayout->addWidget(frame);
        verticalLayout_11->addWidget(frameHeader);
        // The separators are labels pinned to one pixel on one side. Here the minimum {0, 1} and
        // the maximum {kMax, 1} fix the height at 1 and leave the width free.
        label_HLine_3 = line(form, "label_HLine_3", P::Expanding, P::Preferred, {0, 1}, {kMax, 1},
                             "background-color: rgb(0, 0, 0);");
        verticalLayout_11->addWidget(label_HLine_3);

        // Screen area.
        horizontalLayout_14 = box<QHBoxLayout>(nullptr, "horizontalLayout_14", 0);
        // Equal minimum and maximum widths hold the frame at 32 pixels, and the height follows the
        // screen area. frame_right mirrors it, so the content stays centred between the two.
        frame_left = make<QFrame>(form, "frame_left", P::Fixed, P::Preferred, {32, 0}, {32, kMax});
        panel(frame_left);
        horizontalLayout_6 = box<QHBoxLayout>(frame_left, "horizontalLayout_6", 0, {0, 0, 0, 0});
        verticalLayout_2 = box<QVBoxLayout>(nullptr, "verticalLayout_2", -1);
        // Two equal expanding spacers, one above and one below the arrow, keep it in the vertical
        // middle. Removing one of them would push the arrow to that edge.
        verticalLayout_2->addItem(vspacer());
        toolButton_arrow_left = make<QToolButton>(frame_left, "toolButton_arrow_left");
        verticalLayout_2->addWidget(toolButton_arrow_left);
        verticalLayout_2->addItem(vspacer());
        horizontalLayout_6->addLayout(verticalLayout_2);
        horizontalLayout_14->addWidget(frame_left);
        verticalLayout = box<QVBoxLayout>(nullptr, "verticalLayout", 0);
        frameContent = make<QFrame>(form, "frameContent", P::Expanding, P::Preferred, {100, 100});
        frameContent->setStyleSheet(QString());
        frameContent->setLineWidth(0);
        horizontalLayout_4 = box<QHBoxLayout>(frameContent, "horizontalLayout_4", 5, {0, 0, 0, 0});
        verticalLayout->addWidget(frameContent);
        scrollBarScreen = make<QScrollBar>(form, "scrollBarScreen");
        scrollBarScreen->setOrientation(Qt::Horizontal);
        verticalLayout->addWidget(scrollBarScreen);
        horizontalLayout_14->addLayout(verticalLayout);
        frame_right = make<QFrame>(form, "frame_right", P::Fixed, P::Preferred, {32, 0}, {32, kMax});
        panel(frame_right);
        horizontalLayout_13 = box<QHBoxLayout>(frame_right, "horizontalLayout_13", 0, {0, 0, 0, 0});
        verticalLayout_13 = box<QVBoxLayout>(nullptr, "verticalLayout_13", -1);
        verticalLayout_13->addItem(vspacer());
        toolButton_arrow_right = make<QToolButton>(frame_right, "toolButton_arrow_right");
        verticalLayout_13->addWidget(toolButton_arrow_right);
        verticalLayout_13->addItem(vspacer());
        horizontalLayout_13->addLayout(verticalLayout_13);
        horizontalLayout_14->addWidget(frame_right);
        verticalLayout_11->addLayout(horizontalLayout_14);
        label_HLine_2 = line(form, "label_HLine_2", P::Expanding, P::Preferred, {0, 1}, {kMax, 1},
                             "QLabel\n{\n\tbackground-color: rgb(7, 8, 12);\n}");
        verticalLayout_11->addWidget(label_HLine_2);

        // Tool area.
        scrollArea_3 = make<QScrollArea>(form, "scrollArea_3", P::Expanding, P::Fixed, {0, 180}, {kMax, 180});
        // The area is 180 pixels high. Its two rows have maximum heights of 54 and 126 with no
        // spacing or margins between them, which adds up to the same 180. Changing the height of
        // one row means checking this sum. In a narrow window the rows scroll sideways instead of
        // being squeezed below their minimum width.
        scrollArea_3->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // The area sizes its content to the viewport, though not below the content's minimum. The
        // geometry set on the content widget below is therefore only a starting value.
        scrollArea_3->setWidgetResizable(true);
        // Created without a parent; setWidget makes the scroll area its owner once both rows are
        // in place.
        scrollAreaWidgetContents_3 = new QWidget();
        scrollAreaWidgetContents_3->setObjectName(QStringLiteral("scrollAreaWidgetContents_3"));
        scrollAreaWidgetContents_3->setGeometry(QRect(-196, 0, 1169, 176));
        verticalLayout_6 = box<QVBoxLayout>(scrollAreaWidgetContents_3, "verticalLayout_6", 0, {0, 0, 0, 0});
        frame_4 = make<QFrame>(scrollAreaWidgetContents_3, "frame_4", P(), P(), {0, 50}, {kMax, 54});
        panel(frame_4);
        horizontalLayout_18 = box<QHBoxLayout>(frame_4, "horizontalLayout_18", 0, {0, 0, 0, 0});
        frame_2 = make<QFrame>(frame_4, "frame_2", P::Preferred, P::Fixed, {0, 50}, {kMax, 54});
        // A type selector also matches subclasses and descendants. This rule therefore removes the
        // borders of the labels inside frame_2 too, since QLabel is a QFrame.
        frame_2->setStyleSheet(QStringLiteral("QFrame{border:none;\n}"));
        panel(frame_2);
        horizontalLayout_16 = box<QHBoxLayout>(frame_2, "horizontalLayout_16", 0, {8, 0, 0, 0});
        // The helper reads frame_2 when it is called, so it can only be used for layouts that end
        // up inside that frame. It sets a minimum of 30 by 30 but no maximum. The icon size is
        // separate and defaults to 32 by 32.
        auto tool = [&](QBoxLayout* l, const char* n, QSize icon = QSize(32, 32)) {
            auto* b = make<QToolButton>(frame_2, n, P::Preferred, P::Fixed, {30, 30});
            b->setIconSize(icon);
            l->addWidget(b);
            return b;
        };
        // An empty label serves as an elastic gap. With 12 and 16 it takes at least 12 pixels and
        // grows to 16 when the row has room, which a fixed layout spacing could not do.
        auto gap = [&](QBoxLayout* l, const char* n, int minW, int maxW) {
            auto* g = make<QLabel>(frame_2, n, P(), P(), {minW, 0}, {maxW, kMax});
            l->addWidget(g);
            return g;
        };
        // The caller's limits decide the length of the line. {1, 31} twice gives a line of exactly
        // 31 pixels for the tool row, while {1, 0} with {1, kMax} gives one as high as the switch
        // bar allows.
        auto vline = [&](QWidget* parent, QBoxLayout* l, const char* n, QSize minS, QSize maxS) {
            auto* v = make<QLabel>(parent, n, P(), P(), minS, maxS);
            v->setStyleSheet(QStringLiteral("background: rgb(77,82,89);"));
            l->addWidget(v);
            return v;
        };
        buttonAlignLeft = tool(horizontalLayout_16, "buttonAlignLeft");
        buttonAlignTop = tool(horizontalLayout_16, "buttonAlignTop");
        buttonAlignRight = tool(horizontalLayout_16, "buttonAlignRight");
        buttonAlignBottom = tool(horizontalLayout_16, "buttonAlignBottom");
        buttonAlignHCenter = tool(horizontalLayout_16, "buttonAlignHCenter");
        buttonAlignVCenter = tool(horizontalLayout_16, "buttonAlignVCenter");
        buttonAlignCenter = tool(horizontalLayout_16, "buttonAlignCenter");
        label_VLine4 = vline(frame_2, horizontalLayout_16, "label_VLine4", {1, 31}, {1, 31});
        label_6 = gap(horizontalLayout_16, "label_6", 12, 16);
        buttonZUp = tool(horizontalLayout_16, "buttonZUp");
        // The object name repeats the member name letter for letter. Lookups and slots bound by
        // name depend on this spelling, so a rename has to change both, along with the places that
        // use them.
        buttoZDown = tool(horizontalLayout_16, "buttoZDown");
        buttonZTop = tool(horizontalLayout_16, "buttonZTop");
        buttonZBottom = tool(horizontalLayout_16, "buttonZBottom");
        label_VLine5 = vline(frame_2, horizontalLayout_16, "label_VLine5", {1, 31}, {1, 31});
        label_7 = gap(horizontalLayout_16, "label_7", 12, 16);
        buttonHExpand = tool(horizontalLayout_16, "buttonHExpand");
        buttonVExpand = tool(horizontalLayout_16, "buttonVExpand");
        buttonExpand = tool(horizontalLayout_16, "buttonExpand");
        label_VLine6 = vline(frame_2, horizontalLayout_16, "label_VLine6", {1, 31}, {1, 31});
        horizontalLayout_17 = box<QHBoxLayout>(nullptr, "horizontalLayout_17", -1);
        label_5 = gap(horizontalLayout_17, "label_5", 10, 16);
        // The width may vary between 40 and 55 pixels, so texts of different length move the zoom
        // buttons beside it only a little.
        labelScale = make<QLabel>(frame_2, "labelScale", P::Preferred, P::Preferred, {40, 0}, {55, kMax});
        labelScale->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        horizontalLayout_17->addWidget(labelScale);
        buttonZoomIn = make<QToolButton>(frame_2, "buttonZoomIn", P(), P(), {30, 30});
        buttonZoomIn->setIconSize(QSize(32, 32));
        horizontalLayout_17->addWidget(buttonZoomIn);
        buttonZoomOut = make<QToolButton>(frame_2, "buttonZoomOut", P(), P(), {30, 30});
        buttonZoomOut->setIconSize(QSize(32, 32));
        horizontalLayout_17->addWidget(buttonZoomOut);
        horizontalLayout_16->addLayout(horizontalLayout_17);
        label_VLine7 = vline(frame_2, horizontalLayout_16, "label_VLine7", {1, 31}, {1, 31});
        // The left margin is 0 and the right one 10. A margin of -1 leaves the side at the
        // layout's default.
        horizontalLayout_2 = box<QHBoxLayout>(nullptr, "horizontalLayout_2", 7, {0, -1, 10, -1});
        label = gap(horizontalLayout_2, "label", 5, 9);
        buttonSelectAll = make<QToolButton>(frame_2, "buttonSelectAll", P(), P(), {90, 30});
        buttonSelectAll->setIconSize(QSize(20, 20));
        buttonSelectAll->setCheckable(true);
        horizontalLayout_2->addWidget(buttonSelectAll);
        buttonRemove = make<QToolButton>(frame_2, "buttonRemove", P::Preferred, P::Fixed, {35, 35});
        buttonRemove->setStyleSheet(QString());
        buttonRemove->setIconSize(QSize(30, 30));
        horizontalLayout_2->addWidget(buttonRemove);
        label_2 = make<QLabel>(frame_2, "label_2", P::Fixed, P::Fixed, {1, 31}, {1, 31});
        label_2->setStyleSheet(QStringLiteral("background: rgb(77,82,89);"));
        horizontalLayout_2->addWidget(label_2);
        buttonClear = tool(horizontalLayout_2, "buttonClear", QSize(30, 30));
        buttonLock = tool(horizontalLayout_2, "buttonLock", QSize(30, 30));
        buttonLock->setCheckable(true);
        buttonReset = tool(horizontalLayout_2, "buttonReset", QSize(30, 30));
        // With the minimum width of 30 from the helper, this maximum fixes the button at exactly
        // 30 pixels wide.
        buttonReset->setMaximumSize(30, kMax);
        buttonMatch = tool(horizontalLayout_2, "buttonMatch", QSize(30, 20));
        horizontalLayout_16->addLayout(horizontalLayout_2);
        horizontalLayout_18->addWidget(frame_2);
        // The expanding spacer takes the spare width, so the tools stay together at the left in a
        // wide window.
        horizontalLayout_18->addItem(new QSpacerItem(40, 20, P::Expanding, P::Minimum));
        verticalLayout_6->addWidget(frame_4);

        // Switch bar.
        frame_3 = make<QFrame>(scrollAreaWidgetContents_3, "frame_3", P::Preferred, P::Fixed, {-1, -1}, {kMax, 126});
        // The rule draws the line between the two rows, but its type selector also reaches frames
        // and labels nested in frame_3. That is why rectFrame and the editors below carry rules of
        // their own that switch the border off.
        frame_3->setStyleSheet(QStringLiteral("QFrame{\nborder-top:1px solid #4d5259;\n}"));
        panel(frame_3);
        horizontalLayout_12 = box<QHBoxLayout>(frame_3, "horizontalLayout_12", 8, {10, 0, 16, 0});
        gridLayout = new QGridLayout();
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setVerticalSpacing(10);
        gridLayout->setContentsMargins(-1, 16, -1, 10);
        // The popup mode acts on a menu attached to the button. on_buttonLayout_clicked works
        // without one: it places and shows a LayerLayoutWidget itself.
        buttonLayout = make<QToolButton>(frame_3, "buttonLayout", P::Expanding, P::Fixed, {74, 34}, {90, 34});
        buttonLayout->setPopupMode(QToolButton::InstantPopup);
        buttonLayout->setToolButtonStyle(Qt::ToolButtonIconOnly);
        buttonLayout->setArrowType(Qt::NoArrow);
        gridLayout->addWidget(buttonLayout, 0, 0, 1, 1);
        buttonRatio = make<QToolButton>(frame_3, "buttonRatio", P::Expanding, P::Fixed, {74, 42}, {90, 42});
        buttonRatio->setPopupMode(QToolButton::InstantPopup);
        gridLayout->addWidget(buttonRatio, 1, 0, 1, 1);
        horizontalLayout_12->addLayout(gridLayout);
        label_VLine1 = vline(frame_3, horizontalLayout_12, "label_VLine1", {1, 0}, {1, kMax});
        label_VLine2 = vline(frame_3, horizontalLayout_12, "label_VLine2", {1, 0}, {1, kMax});
        rectFrame = make<QFrame>(frame_3, "rectFrame", P(), P(), {370, 80}, {400, kMax});
        // Cancels the top border that the rule of frame_3 would otherwise draw over the position
        // and size editors.
        rectFrame->setStyleSheet(QStringLiteral("QFrame{border:none;}"));
        horizontalLayout_7 = box<QHBoxLayout>(rectFrame, "horizontalLayout_7", 10, {0, 0, 0, 0});
        verticalLayout_7 = box<QVBoxLayout>(nullptr, "verticalLayout_7", 12, {-1, 16, -1, 16});
        // The editors are built directly and get their limits from name: no minimum, and an
        // unbounded maximum. The sheet is an argument because it is set on the single editor.
        auto editor = [&](QBoxLayout* l, const char* n, const char* sheet) {
            auto* e = new Korvo::Widgets::ZelkSliderLineEditWidget(rectFrame);
            name(e, n, P::Preferred, P::Preferred, {-1, -1}, {kMax, kMax});
            e->setStyleSheet(QString::fromUtf8(sheet));
            l->addWidget(e);
            return e;
        };
        xPosWidget = editor(verticalLayout_7, "xPosWidget", "QLabel{border:none;}");
        yPosWidget = editor(verticalLayout_7, "yPosWidget", "QLabel{border:none;}");
        // The stretch of 5 here and 6 for the size column divides the spare width unevenly. With
        // rectFrame at 370 and a spacing of 10, the remaining 360 split into about 164 and 196, as
        // far as the size hints of the editors allow.
        horizontalLayout_7->addLayout(verticalLayout_7, 5);
        verticalLayout_10 = box<QVBoxLayout>(nullptr, "verticalLayout_10", 12, {-1, 16, -1, 16});
        widthWidget =
            editor(verticalLayout_10, "widthWidget", "QLabel{border:none;}\nbackground-color: rgb(255, 0, 0);");
        heightWidget = editor(verticalLayout_10, "heightWidget", "QLabel{border:none;}");
        horizontalLayout_7->addLayout(verticalLayout_10, 6);
        horizontalLayout_12->addWidget(rectFrame);
        label_VLine3 = vline(frame_3, horizontalLayout_12, "label_VLine3", {1, 0}, {1, kMax});
        verticalLayout_16 = box<QVBoxLayout>(nullptr, "verticalLayout_16", -1, {0, 20, 0, 10});
        buttonSwapPgm = busButton("buttonSwapPgm");
        verticalLayout_16->addWidget(buttonSwapPgm);
        verticalLayout_16->addItem(vspacer());
        horizontalLayout_12->addLayout(verticalLayout_16);
        buttonCut = bigButton("buttonCut", Qt::ToolButtonTextUnderIcon);
        buttonCut->setIconSize(QSize(48, 48));
        horizontalLayout_12->addWidget(buttonCut);
        buttonEffect = bigButton("buttonEffect", Qt::ToolButtonIconOnly);
        buttonEffect->setIconSize(QSize(48, 48));
        buttonEffect->setPopupMode(QToolButton::DelayedPopup);
        horizontalLayout_12->addWidget(buttonEffect);
        verticalLayout_14 = box<QVBoxLayout>(nullptr, "verticalLayout_14", 22, {-1, 16, -1, 16});
        editSpeed = make<QDoubleSpinBox>(frame_3, "editSpeed", P::Expanding, P::Fixed, {77, 30}, {100, 30});
        editSpeed->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        // One decimal makes the editor round what it is given, so repeated steps of 0.1 do not
        // pile up floating-point error: 0.1 + 0.1 + 0.1 is stored as 0.3.
        editSpeed->setDecimals(1);
        // Raising the minimum above the editor's initial 0 also moves its value, so the page
        // starts at 0.1 s. updateSpeed clamps to 0.1 and 10 with constants of its own. A range
        // widened only here would still be cut there.
        editSpeed->setMinimum(0.1);
        editSpeed->setMaximum(10);
        verticalLayout_14->addWidget(editSpeed);
        horizontalLayout_3 = box<QHBoxLayout>(nullptr, "horizontalLayout_3", 0);
        buttonDecr = make<QToolButton>(frame_3, "buttonDecr", P::Expanding, P::Fixed, {40, 30}, {50, 30});
        horizontalLayout_3->addWidget(buttonDecr);
        buttonIncr = make<QToolButton>(frame_3, "buttonIncr", P::Expanding, P::Fixed, {39, 30}, {49, 30});
        horizontalLayout_3->addWidget(buttonIncr);
        verticalLayout_14->addLayout(horizontalLayout_3);
        horizontalLayout_12->addLayout(verticalLayout_14);
        buttonTake = bigButton("buttonTake", Qt::ToolButtonTextUnderIcon);
        horizontalLayout_12->addWidget(buttonTake);
        // The object name matters here: on_tbar_clicked finds its button through it.
        tbar = bigButton("tbar", Qt::ToolButtonTextUnderIcon);
        tbar->setStyleSheet(QString());
        horizontalLayout_12->addWidget(tbar);
        label_VLine = vline(frame_3, horizontalLayout_12, "label_VLine", {1, 0}, {1, kMax});
        verticalLayout_15 = box<QVBoxLayout>(nullptr, "verticalLayout_15", -1, {0, 20, 0, 10});
        buttonFTB = busButton("buttonFTB");
        verticalLayout_15->addWidget(buttonFTB);
        buttonPGMFreeze = busButton("buttonPGMFreeze");
        verticalLayout_15->addWidget(buttonPGMFreeze);
        verticalLayout_15->addItem(vspacer());
        horizontalLayout_12->addLayout(verticalLayout_15);
        // Separates the bus buttons from the last column: the spacer takes the spare width and so
        // keeps Layer Details, Shortcut and Preset at the right end.
        horizontalLayout_12->addItem(new QSpacerItem(40, 20, P::Expanding, P::Minimum));
        verticalLayout_17 = box<QVBoxLayout>(nullptr, "verticalLayout_17", -1, {0, 20, 0, 10});
        // The Fixed policy holds the button at its size hint, and the minimum raises that to at
        // least 110 by 32. A longer translated text makes the button wider instead of being cut
        // off.
        buttonLayerDetail = make<QToolButton>(frame_3, "buttonLayerDetail", P::Fixed, P::Fixed, {110, 32}, {kMax, kMax});
        verticalLayout_17->addWidget(buttonLayerDetail);
        buttonShortcut = make<QPushButton>(frame_3, "buttonShortcut", P::Fixed, P::Fixed, {110, 32}, {kMax, kMax});
        verticalLayout_17->addWidget(buttonShortcut);
        buttonPreset = make<QToolButton>(frame_3, "buttonPreset", P::Fixed, P::Fixed, {110, 32}, {kMax, kMax});
        verticalLayout_17->addWidget(buttonPreset);
        verticalLayout_17->addItem(vspacer());
        horizontalLayout_12->addLayout(verticalLayout_17);
        verticalLayout_6->addWidget(frame_3);
        // The content gets its layout before it is handed over, as QScrollArea requires. A layout
        // added after this call could leave the content invisible.
        scrollArea_3->setWidget(scrollAreaWidgetContents_3);
        verticalLayout_11->addWidget(scrollArea_3);
        // Stretch 8 against 2 matters only while the minimum widths permit it. At the initial
        // width of 1257, less the one-pixel line, the right column's share would be about 251.
        // That is below the 260 tabWidget insists on, so the minimum decides.
        horizontalLayout_15->addLayout(verticalLayout_11, 8);

        label_VLine_2 = line(form, "label_VLine_2", P::Preferred, P::Expanding, {1, 1}, {1, kMax},
                             "background: rgb(0,0,0);");
        horizontalLayout_15->addWidget(label_VLine_2, 0);

        // Input and material tabs.
        verticalLayout_3 = box<QVBoxLayout>(nullptr, "verticalLayout_3", 0);
        // Equal minimum and maximum widths keep the tabs at 260 pixels however wide the window
        // gets. The extra width goes to the screens.
        tabWidget = make<QTabWidget>(form, "tabWidget", P(), P(), {260, 0}, {260, kMax});
        tabWidget->setTabPosition(QTabWidget::North);
        tabWidget->setTabShape(QTabWidget::Rounded);
        tabWidget->setUsesScrollButtons(false);
        // The page has no parent at first. addTab reparents it, and from then on tabWidget owns it
        // and decides when it is visible.
        Input = make<QWidget>(nullptr, "Input", P::Expanding, P::Preferred);
        verticalLayout_5 = box<QVBoxLayout>(Input, "verticalLayout_5", 0, {0, 0, 0, 0});
        frameInput = new Korvo::Utils::FlickrFrame(Input);
        name(frameInput, "frameInput", P::Preferred, P::Preferred, {0, 0}, {250, kMax});
        panel(frameInput);
        verticalLayout_5->addWidget(frameInput);
        // This panel holds the picture and text for a missing input source, centred by spacers on
        // all four sides. It shares the column with frameInput and setupUi hides neither of them,
        // so choosing which one shows is left to the page.
        widget = make<QWidget>(Input, "widget");
        horizontalLayout_20 = box<QHBoxLayout>(widget, "horizontalLayout_20", 0, {0, 0, 0, 0});
        horizontalLayout_19 = box<QHBoxLayout>(nullptr, "horizontalLayout_19", 0);
        horizontalLayout_19->addItem(new QSpacerItem(13, 29, P::Expanding, P::Minimum));
        verticalLayout_4 = box<QVBoxLayout>(nullptr, "verticalLayout_4", 10);
        verticalLayout_4->addItem(vspacer());
        label_image = make<QLabel>(widget, "label_image");
        verticalLayout_4->addWidget(label_image);
        label_text = make<QLabel>(widget, "label_text");
        verticalLayout_4->addWidget(label_text);
        verticalLayout_4->addItem(vspacer());
        horizontalLayout_19->addLayout(verticalLayout_4);
        horizontalLayout_19->addItem(new QSpacerItem(13, 29, P::Expanding, P::Minimum));
        horizontalLayout_20->addLayout(horizontalLayout_19);
        verticalLayout_5->addWidget(widget);
        label_HLine_4 = line(Input, "label_HLine_4", P(), P(), {0, 1}, {kMax, 1}, "background: rgb(8,7,12);");
        verticalLayout_5->addWidget(label_HLine_4);
        frame_arrow = make<QFrame>(Input, "frame_arrow", P(), P(), {250, 54}, {250, 54});
        panel(frame_arrow);
        gridLayout_4 = new QGridLayout(frame_arrow);
        gridLayout_4->setObjectName(QStringLiteral("gridLayout_4"));
        toolButton_arrow_top = make<QToolButton>(frame_arrow, "toolButton_arrow_top");
        gridLayout_4->addWidget(toolButton_arrow_top, 0, 0, 1, 1);
        toolButton_arrow_down = make<QToolButton>(frame_arrow, "toolButton_arrow_down");
        gridLayout_4->addWidget(toolButton_arrow_down, 0, 1, 1, 1);
        verticalLayout_5->addWidget(frame_arrow);
        tabWidget->addTab(Input, QString());

        Image = make<QWidget>(nullptr, "Image", P::Expanding, P::Preferred);
        verticalLayout_12 = box<QVBoxLayout>(Image, "verticalLayout_12", 1, {0, 0, 0, 0});
        scrollArea_materail = make<QScrollArea>(Image, "scrollArea_materail");
        // The policy hides the scroll bars but does not remove them: their range and value still
        // exist, so code can move the content through verticalScrollBar().
        scrollArea_materail->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scrollArea_materail->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scrollArea_materail->setWidgetResizable(true);
        scrollAreaWidgetContents_2 = new QWidget();
        scrollAreaWidgetContents_2->setObjectName(QStringLiteral("scrollAreaWidgetContents_2"));
        scrollAreaWidgetContents_2->setGeometry(QRect(0, 0, 252, 571));
        // The selector names one object, so the background does not spread to child widgets as a
        // bare QWidget rule would. It stops matching if the object name above changes. The sheets
        // of the BKG and Logo frames work the same way.
        scrollAreaWidgetContents_2->setStyleSheet(
            QStringLiteral("QWidget#scrollAreaWidgetContents_2\n{\nbackground-color:rgb(7,6,11);\n}"));
        verticalLayout_9 = box<QVBoxLayout>(scrollAreaWidgetContents_2, "verticalLayout_9", 0, {0, 0, 0, 0});
        frameBKGBar = make<QFrame>(scrollAreaWidgetContents_2, "frameBKGBar", P::Preferred, P::Fixed, {0, 34});
        frameBKGBar->setStyleSheet(QStringLiteral("QFrame#frameBKGBar{background-color:rgb(48,50,56);}"));
        panel(frameBKGBar);
        horizontalLayout_10 = box<QHBoxLayout>(frameBKGBar, "horizontalLayout_10", 0, {10, 0, 0, 0});
        label_3 = make<QLabel>(frameBKGBar, "label_3");
        horizontalLayout_10->addWidget(label_3);
        horizontalLayout_10->addItem(new QSpacerItem(195, 20, P::Expanding, P::Minimum));
        buttonBKGExpand = make<QToolButton>(frameBKGBar, "buttonBKGExpand", P(), P(), {42, 34});
        horizontalLayout_10->addWidget(buttonBKGExpand);
        verticalLayout_9->addWidget(frameBKGBar);
        // The frame is empty here and may shrink to nothing, so with no content the Logo bar moves
        // up under the BKG bar.
        frameBKG = make<QFrame>(scrollAreaWidgetContents_2, "frameBKG", P(), P(), {0, 0});
        frameBKG->setStyleSheet(QStringLiteral("QFrame#frameBKG{background-color:rgb(7,6,11)}"));
        panel(frameBKG);
        verticalLayout_9->addWidget(frameBKG);
        frameLogoBar = make<QFrame>(scrollAreaWidgetContents_2, "frameLogoBar", P::Preferred, P::Fixed, {0, 34});
        frameLogoBar->setStyleSheet(QStringLiteral(" QFrame#frameLogoBar{background-color:rgb(48,50,56);}"));
        panel(frameLogoBar);
        horizontalLayout_11 = box<QHBoxLayout>(frameLogoBar, "horizontalLayout_11", 0, {10, 0, 0, 0});
        label_4 = make<QLabel>(frameLogoBar, "label_4");
        horizontalLayout_11->addWidget(label_4);
        horizontalLayout_11->addItem(new QSpacerItem(141, 20, P::Expanding, P::Minimum));
        buttonLogoExpand = make<QToolButton>(frameLogoBar, "buttonLogoExpand", P(), P(), {42, 34});
        horizontalLayout_11->addWidget(buttonLogoExpand);
        verticalLayout_9->addWidget(frameLogoBar);
        frameLogo = make<QFrame>(scrollAreaWidgetContents_2, "frameLogo", P::Preferred, P::Preferred);
        frameLogo->setStyleSheet(QStringLiteral("QFrame#frameLogo{background-color:rgb(7,6,11)}"));
        panel(frameLogo);
        verticalLayout_9->addWidget(frameLogo);
        // The spacer at the end absorbs the unused height, which keeps both sections at the top
        // instead of spreading them over the area.
        verticalLayout_9->addItem(new QSpacerItem(20, 452, P::Minimum, P::Expanding));
        scrollArea_materail->setWidget(scrollAreaWidgetContents_2);
        verticalLayout_12->addWidget(scrollArea_materail);
        label_HLine_5 = line(Image, "label_HLine_5", P(), P(), {0, 1}, {kMax, 1}, "background: rgb(8, 7, 12);");
        verticalLayout_12->addWidget(label_HLine_5);
        frame_arrow_2 = make<QFrame>(Image, "frame_arrow_2", P(), P(), {250, 55}, {250, 55});
        panel(frame_arrow_2);
        gridLayout_6 = new QGridLayout(frame_arrow_2);
        gridLayout_6->setObjectName(QStringLiteral("gridLayout_6"));
        toolButton_arrow_top_3 = make<QToolButton>(frame_arrow_2, "toolButton_arrow_top_3");
        gridLayout_6->addWidget(toolButton_arrow_top_3, 0, 0, 1, 1);
        toolButton_arrow_down_3 = make<QToolButton>(frame_arrow_2, "toolButton_arrow_down_3");
        gridLayout_6->addWidget(toolButton_arrow_down_3, 0, 1, 1, 1);
        verticalLayout_12->addWidget(frame_arrow_2);
        tabWidget->addTab(Image, QString());
        verticalLayout_3->addWidget(tabWidget);
        label_HLine = line(form, "label_HLine", P(), P(), {1, 1}, {kMax, 1},
                           "QLabel\n{\n\tbackground-color: rgb(7, 8, 12);\n}");
        verticalLayout_3->addWidget(label_HLine);

        // All Cut and All Take.
        frame_toolButton = make<QFrame>(form, "frame_toolButton", P(), P(), {250, 125}, {125, kMax});
        panel(frame_toolButton);
        // The two fixed buttons and the gaps need 26 + 90 + 26 + 90 + 26 = 258 pixels, just inside
        // the 260 of tabWidget above. Wider buttons or margins would widen the whole right column.
        horizontalLayout_21 = box<QHBoxLayout>(frame_toolButton, "horizontalLayout_21", 26, {26, 0, 26, 0});
        buttonAllCut = make<QToolButton>(frame_toolButton, "buttonAllCut", P::Expanding, P::Fixed, {90, 84}, {90, 84});
        buttonAllCut->setStyleSheet(QString());
        buttonAllCut->setIconSize(QSize(36, 36));
        // Starts with no shortcut. A button also takes one from its text, so a translation of "All
        // Cut" with an ampersand in it would give it a key that switches all screens.
        buttonAllCut->setShortcut(QKeySequence());
        buttonAllCut->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        horizontalLayout_21->addWidget(buttonAllCut);
        buttonAllTake =
            make<QToolButton>(frame_toolButton, "buttonAllTake", P::Expanding, P::Fixed, {90, 84}, {90, 84});
        buttonAllTake->setStyleSheet(QString());
        buttonAllTake->setIconSize(QSize(48, 48));
        buttonAllTake->setShortcut(QKeySequence());
        buttonAllTake->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        horizontalLayout_21->addWidget(buttonAllTake);
        verticalLayout_3->addWidget(frame_toolButton);
        horizontalLayout_15->addLayout(verticalLayout_3, 2);

        // Has to follow the creation of the widgets, because it dereferences them, and the addTab
        // calls, because it finds the tabs by their pages.
        retranslateUi(form);
        tabWidget->setCurrentIndex(0);
        // Binds slots named on_<object name>_<signal>, such as on_buttonTake_clicked, to the
        // children of the form. It comes last for two reasons: only widgets already attached to
        // the form are found, and the values set above cannot trigger a slot. Slots with another
        // prefix, such as slot_buttonFTB_toggled, are not bound by this call.
        QMetaObject::connectSlotsByName(form);
    }

    // Writes the texts for the translators installed at the time, so it can be called again after
    // a language change. It overwrites what the page has put on these widgets since, for example a
    // ratio shown on buttonRatio, which goes back to "Custom".
    void retranslateUi(QWidget* form)
    {
        // Looks the text up at run time from a variable, which the translation tools cannot read.
        // The tables below therefore mark their literals with QT_TRANSLATE_NOOP, which returns the
        // text unchanged. Its context must match the one used here, or the lookup falls back to
        // the English source.
        auto tr = [](const char* text) { return QApplication::translate("FenwaldWidget", text, nullptr); };
        form->setWindowTitle(QApplication::translate("FenwaldWidget", "Frame"));
        for (QAbstractButton* b : {static_cast<QAbstractButton*>(buttonLeft), static_cast<QAbstractButton*>(buttonRight),
                                   static_cast<QAbstractButton*>(toolButton_arrow_left),
                                   static_cast<QAbstractButton*>(toolButton_arrow_right),
                                   static_cast<QAbstractButton*>(buttonLayout),
                                   static_cast<QAbstractButton*>(buttonEffect),
                                   static_cast<QAbstractButton*>(buttonDecr), static_cast<QAbstractButton*>(buttonIncr),
                                   static_cast<QAbstractButton*>(buttonPGMFreeze),
                                   static_cast<QAbstractButton*>(toolButton_arrow_down),
                                   static_cast<QAbstractButton*>(toolButton_arrow_top),
                                   static_cast<QAbstractButton*>(buttonBKGExpand),
                                   static_cast<QAbstractButton*>(buttonLogoExpand),
                                   static_cast<QAbstractButton*>(toolButton_arrow_down_3),
                                   static_cast<QAbstractButton*>(toolButton_arrow_top_3)})
            b->setText(QString());
        // The table is filled on each call, since its rows hold the current widget pointers. A
        // button listed here shows its icon only: the loop sets the tip and clears the text.
        const struct
        {
            QAbstractButton* button;
            const char* tip;
        } tips[] = {
            {buttonAlignLeft, QT_TRANSLATE_NOOP("FenwaldWidget", "Align the selected layers to the LEFT border of the screen")},
            {buttonAlignTop, QT_TRANSLATE_NOOP("FenwaldWidget", "Align the selected layers to the TOP border of the screen")},
            {buttonAlignRight, QT_TRANSLATE_NOOP("FenwaldWidget", "Align the selected layers to the RIGHT border of the screen")},
            {buttonAlignBottom, QT_TRANSLATE_NOOP("FenwaldWidget", "Align the selected layers to the BOTTOM border of the screen")},
            {buttonAlignHCenter, QT_TRANSLATE_NOOP("FenwaldWidget", "Align the selected layers to the horizontal center of the screen")},
            {buttonAlignVCenter, QT_TRANSLATE_NOOP("FenwaldWidget", "Align the selected layers to the vertical center of the screen")},
            {buttonAlignCenter, QT_TRANSLATE_NOOP("FenwaldWidget", "Align the selected layers to the center of the screen")},
            {buttonZUp, QT_TRANSLATE_NOOP("FenwaldWidget", "Take the Z-Order of the selected layer up")},
            {buttoZDown, QT_TRANSLATE_NOOP("FenwaldWidget", "Take the Z-Order of the selected layer down")},
            {buttonZTop, QT_TRANSLATE_NOOP("FenwaldWidget", "Take the Z-Order of the selected layer to the top")},
            {buttonZBottom, QT_TRANSLATE_NOOP("FenwaldWidget", "Take the Z-Order of the selected layer to the bottom")},
            {buttonHExpand, QT_TRANSLATE_NOOP("FenwaldWidget", "Expand the selected layers fill the screen horizontally")},
            {buttonVExpand, QT_TRANSLATE_NOOP("FenwaldWidget", "Expand the selected layers fill the screen vertically")},
            {buttonExpand, QT_TRANSLATE_NOOP("FenwaldWidget", "Expand the selected layers fill the screen fully")},
            {buttonZoomIn, QT_TRANSLATE_NOOP("FenwaldWidget", "Zoom in")},
            {buttonZoomOut, QT_TRANSLATE_NOOP("FenwaldWidget", "Zoom out")},
            {buttonRemove, QT_TRANSLATE_NOOP("FenwaldWidget", "Remove selected layers from screen")},
            {buttonClear, QT_TRANSLATE_NOOP("FenwaldWidget", "Clear everything in the PVW")},
            {buttonLock, QT_TRANSLATE_NOOP("FenwaldWidget", "Frozen the PVW content")},
            {buttonReset, QT_TRANSLATE_NOOP("FenwaldWidget", "Reset the postition and size of the layer")},
            {buttonMatch, QT_TRANSLATE_NOOP("FenwaldWidget", "Set the PVW state from PGM")},
        };
        for (const auto& t : tips) {
            t.button->setToolTip(tr(t.tip));
            t.button->setText(QString());
        }
        const struct
        {
            // The common base class lets QToolButtons share the table with buttonShortcut, which
            // is a QPushButton.
            QAbstractButton* button;
            const char* text;
        } texts[] = {
            {buttonSelectAll, QT_TRANSLATE_NOOP("FenwaldWidget", "Select All")},
            {buttonRatio, QT_TRANSLATE_NOOP("FenwaldWidget", "Custom")},
            {buttonSwapPgm, QT_TRANSLATE_NOOP("FenwaldWidget", "Swap")},
            {buttonCut, QT_TRANSLATE_NOOP("FenwaldWidget", "Cut")},
            {buttonTake, QT_TRANSLATE_NOOP("FenwaldWidget", "Take")},
            {tbar, QT_TRANSLATE_NOOP("FenwaldWidget", "T-Bar")},
            {buttonFTB, QT_TRANSLATE_NOOP("FenwaldWidget", "FTB")},
            {buttonLayerDetail, QT_TRANSLATE_NOOP("FenwaldWidget", "Layer Details")},
            {buttonShortcut, QT_TRANSLATE_NOOP("FenwaldWidget", "Shortcut")},
            {buttonPreset, QT_TRANSLATE_NOOP("FenwaldWidget", "Preset")},
            {buttonAllCut, QT_TRANSLATE_NOOP("FenwaldWidget", "All Cut")},
            {buttonAllTake, QT_TRANSLATE_NOOP("FenwaldWidget", "All Take")},
        };
        // Runs after the loop over the tips, so a button listed in both tables would keep its
        // text.
        for (const auto& t : texts)
            t.button->setText(tr(t.text));
        editSpeed->setSpecialValueText(QString());
        // The suffix is only for display: value() still returns the bare number of seconds. The
        // leading space belongs to the translated text and separates it from the digits.
        editSpeed->setSuffix(QApplication::translate("FenwaldWidget", " s"));
        editSpeed->setToolTip(QApplication::translate("FenwaldWidget", "Special effect time"));
        label_text->setText(QApplication::translate("FenwaldWidget", "No input source, please add input\n card to device page"));
        // The tab is found by its page, not by a fixed index, so the title stays right if the tabs
        // are reordered. The tabs are added without a title and get it here.
        tabWidget->setTabText(tabWidget->indexOf(Input), QApplication::translate("FenwaldWidget", "Input"));
        label_3->setText(QApplication::translate("FenwaldWidget", "BKG"));
        label_4->setText(QApplication::translate("FenwaldWidget", "Logo"));
        tabWidget->setTabText(tabWidget->indexOf(Image), QApplication::translate("FenwaldWidget", "Gallery"));
        // Clears the labels that act as lines, gaps or pictures. labelScale is among them, so a
        // zoom value it shows has to be written again after a new call.
        for (QLabel* l : {label_HLine_3, label_HLine_2, label_6, label_7, label_5, labelScale, label, label_2,
                          label_VLine1, label_VLine2, label_VLine3, label_VLine, label_VLine_2, label_image,
                          label_HLine_4, label_HLine_5, label_HLine})
            l->setText(QString());
    }

private:
    // Makes a layout of the type L. A spacing of -1 and the default margins mean "leave as they
    // are"; -2 is the mark for margins because -1 already has a meaning for Qt.
    template<typename L>
    static L* box(QWidget* parent, const char* n, int spacing, QMargins margins = QMargins(-2, -2, -2, -2))
    {
        // With a parent the layout is installed on that widget at once, and a widget can hold only
        // one. Without a parent it must be passed to addLayout, which gives it an owner.
        L* l = parent ? new L(parent) : new L();
        l->setObjectName(QString::fromLatin1(n));
        if (spacing >= 0)
            l->setSpacing(spacing);
        // The left side alone tells whether margins were given. {-1, 16, -1, 16} is therefore
        // applied, with the two -1 sides left to the default, while a left side of -2 would
        // discard the other three.
        if (margins.left() != -2)
            l->setContentsMargins(margins);
        return l;
    }
    // Names and limits a widget that already exists, for types whose constructor make cannot call.
    // It returns the same pointer, so make can pass the result straight on.
    template<typename W>
    static W* name(W* w, const char* n, QSizePolicy::Policy h = QSizePolicy::Preferred,
                   QSizePolicy::Policy v = QSizePolicy::Preferred, QSize minS = {-1, -1}, QSize maxS = {-1, -1},
                   bool setPolicy = true)
    {
        w->setObjectName(QString::fromLatin1(n));
        if (setPolicy)
            w->setSizePolicy(QSizePolicy(h, v));
        // The width alone decides whether a size was given. {0, 38} sets a minimum height of 38,
        // while {-1, 38} would be ignored as a whole. The maximum below follows the same rule.
        if (minS.width() >= 0)
            w->setMinimumSize(minS);
        if (maxS.width() >= 0)
            w->setMaximumSize(maxS);
        return w;
    }
    // A default-constructed policy pair P() leaves the widget's own policy.
    template<typename W>
    static W* make(QWidget* parent, const char* n, QSizePolicy h, QSizePolicy v, QSize minS = {-1, -1},
                   QSize maxS = {-1, -1})
    {
        auto* w = new W(parent);
        w->setObjectName(QString::fromLatin1(n));
        if (minS.width() >= 0)
            w->setMinimumSize(minS);
        if (maxS.width() >= 0)
            w->setMaximumSize(maxS);
        // The two policies serve only to select this overload. Their content is ignored, so a
        // QSizePolicy with real settings would have no effect here; the overload taking two Policy
        // values is the one that applies them.
        Q_UNUSED(h)
        Q_UNUSED(v)
        return w;
    }
    template<typename W>
    static W* make(QWidget* parent, const char* n, QSizePolicy::Policy h, QSizePolicy::Policy v, QSize minS = {-1, -1},
                   QSize maxS = {-1, -1})
    {
        return name(new W(parent), n, h, v, minS, maxS);
    }
    // For widgets that keep the policy and the size limits of their class; only the parent and the
    // name are set.
    template<typename W>
    static W* make(QWidget* parent, const char* n)
    {
        auto* w = new W(parent);
        w->setObjectName(QString::fromLatin1(n));
        return w;
    }
    // Takes a QFrame, so it also accepts subclasses such as cboxMulti. A border rule in a style
    // sheet that matches the frame replaces this look.
    static void panel(QFrame* f)
    {
        f->setFrameShape(QFrame::StyledPanel);
        f->setFrameShadow(QFrame::Raised);
    }
    // Two overloads mirror those of make, so that P() keeps the label's own policy while a pair of
    // Policy values sets one.
    static QLabel* line(QWidget* parent, const char* n, QSizePolicy h, QSizePolicy v, QSize minS, QSize maxS,
                        const char* sheet)
    {
        auto* l = make<QLabel>(parent, n, h, v, minS, maxS);
        l->setStyleSheet(QString::fromUtf8(sheet));
        return l;
    }
    static QLabel* line(QWidget* parent, const char* n, QSizePolicy::Policy h, QSizePolicy::Policy v, QSize minS,
                        QSize maxS, const char* sheet)
    {
        auto* l = make<QLabel>(parent, n, h, v, minS, maxS);
        l->setStyleSheet(QString::fromUtf8(sheet));
        return l;
    }
    // Returns a new item on each call, because a spacer can belong to one layout only. The layout
    // that receives it through addItem deletes it.
    static QSpacerItem* vspacer() { return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding); }
    // Reads frame_3, so it may be called only once that frame exists. The caller still has to add
    // the button to a layout. Being checkable, the button emits toggled when code changes its
    // state too, which is why the page blocks its signals while syncing it.
    QToolButton* busButton(const char* n)
    {
        auto* b = make<QToolButton>(frame_3, n, QSizePolicy::Expanding, QSizePolicy::Fixed, {50, 32});
        b->setCheckable(true);
        b->setArrowType(Qt::NoArrow);
        return b;
    }
    // The limits {70, 84} and {90, 84} fix the height at 84 and let the width move between 70 and
    // 90, so the big buttons give way together in a narrow bar. It needs frame_3 to exist as well.
    QToolButton* bigButton(const char* n, Qt::ToolButtonStyle style)
    {
        auto* b = make<QToolButton>(frame_3, n, QSizePolicy::Expanding, QSizePolicy::Fixed, {70, 84}, {90, 84});
        b->setStyleSheet(QString());
        b->setToolButtonStyle(style);
        return b;
    }
};

} // namespace Ui
