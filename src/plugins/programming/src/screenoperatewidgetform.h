/*
 * Builds the widget tree of a screen operation panel on a QFrame that the caller supplies. setupUi
 * makes the two stacked frames with the private static helpers, fills each head row, puts a canvas
 * view under it, has retranslateUi write the fixed captions and last connects slots by object
 * name. Other code reaches the widgets through the public pointers, which are valid only after
 * setupUi and while the frame lives. retranslateUi can be called again by itself when the language
 * changes.
 */
#pragma once
// The form of the screen operation widget: PGM frame above PVW frame, each a head of
// 28 pixels over its canvas view.

#include "pvmpanelview.h"

#include <korvowidgets/touchcheckbox.h>

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace Ui {

class ScreenOperateWidget
{
    // Gives this class, which is not a QObject, a tr() with the translation context
    // "ScreenOperateWidget". Translations are looked up under that string, so a changed name would
    // leave the captions untranslated.
    Q_DECLARE_TR_FUNCTIONS(ScreenOperateWidget)

public:
    // The pointers own nothing: the widgets and layouts hang below the frame given to setupUi and
    // are deleted with it. verticalLayout_3 is the outermost layout in spite of its number;
    // verticalLayout and verticalLayout_2 lie inside the PGM and PVW frames.
    QVBoxLayout* verticalLayout_3 = nullptr;
    QFrame* framePGM = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QFrame* framePGMHead = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* labelPGM = nullptr;
    QLabel* label_FTB = nullptr;
    QLabel* label_VirtualPointPGM = nullptr;
    QLabel* label_ResourceOutPGM = nullptr;
    QLabel* labelScreen = nullptr;
    Korvo::Widgets::TouchCheckBox* cboxFollowPreset = nullptr;
    QToolButton* toolButton_pgmEdit = nullptr;
    QToolButton* toolButton_pgmCapture = nullptr;
    QToolButton* toolButton_pgmExpand = nullptr;
    QToolButton* buttonLockPGM = nullptr;
    PVMPanelView* PGM = nullptr;
    QFrame* framePVW = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QFrame* framePVWHead = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* labelPVW = nullptr;
    QLabel* label_VirtualPointPVW = nullptr;
    QLabel* label_ResourceOutPVW = nullptr;
    QLabel* labelCaption2 = nullptr;
    QToolButton* toolButton_pvwExpand = nullptr;
    // The lower canvas is called PVM, as a member and as an object name, while its frame and head
    // say PVW; a search by object name has to use "PVM".
    PVMPanelView* PVM = nullptr;

    void setupUi(QFrame* w)
    {
        if (w->objectName().isEmpty())
            w->setObjectName(QStringLiteral("ScreenOperateWidget"));
        w->resize(1067, 678);
        w->setMinimumSize(0, 0);
        w->setMaximumSize(16777215, 16777215);
        static const QString sheetA = QStringLiteral(
            "QLabel{ \n\tfont-size:14px; \n\tcolor: #dcdcdc;\n\tbackground-color: transparent;\n}");
        // The [focused=true] rule depends on a dynamic property of the label. Qt does not look at
        // such rules again when the property changes, so code that toggles it must also repolish
        // the label before the text turns black.
        static const QString sheetB = QStringLiteral(
            "QLabel{ \n\tfont: 75 12pt Arial; \n\tcolor: #dcdcdc;\n\tbackground-color: transparent;\n}\n\n"
            "QLabel[focused=true]{ \n\tfont: 75 12pt Arial; \n\tcolor: black;\n\tbackground-color: transparent;\n}");
        static const QString sheetC = QStringLiteral("QLabel {border: 1px solid white;}");

        verticalLayout_3 = new QVBoxLayout(w);
        verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
        verticalLayout_3->setSpacing(2);
        verticalLayout_3->setContentsMargins(1, 0, 1, 1);

        framePGM = frame(w, "framePGM");
        verticalLayout = column(framePGM, "verticalLayout");
        framePGMHead = head(framePGM, "framePGMHead");
        horizontalLayout = row(framePGMHead, "horizontalLayout");
        labelPGM = label(framePGMHead, "labelPGM", sheetA, 20);
        label_FTB = label(framePGMHead, "label_FTB", sheetA, 22);
        label_FTB->setMinimumSize(44, 0);
        label_FTB->setProperty("FTBIcon", true);
        // setupUi neither hides nor shows the bordered labels of the two heads, so they appear
        // with their text unless the form's owner hides them.
        label_VirtualPointPGM = label(framePGMHead, "label_VirtualPointPGM", sheetC, 20);
        label_ResourceOutPGM = label(framePGMHead, "label_ResourceOutPGM", sheetC, 20);
        labelScreen = label(framePGMHead, "labelScreen", sheetB, 20);
        cboxFollowPreset = new Korvo::Widgets::TouchCheckBox(framePGMHead);
        cboxFollowPreset->setObjectName(QStringLiteral("cboxFollowPreset"));
        cboxFollowPreset->setMinimumSize(90, 28);
        toolButton_pgmEdit = toolButton(framePGMHead, "toolButton_pgmEdit", false);
        toolButton_pgmEdit->setProperty("PGMEdit", true);
        toolButton_pgmCapture = toolButton(framePGMHead, "toolButton_pgmCapture", true);
        toolButton_pgmCapture->setProperty("PGMCapture", true);
        toolButton_pgmExpand = toolButton(framePGMHead, "toolButton_pgmExpand", true);
        buttonLockPGM = new QToolButton(framePGMHead);
        buttonLockPGM->setObjectName(QStringLiteral("buttonLockPGM"));
        buttonLockPGM->setCheckable(true);
        buttonLockPGM->setChecked(true);
        horizontalLayout->addWidget(labelPGM);
        horizontalLayout->addWidget(label_FTB);
        horizontalLayout->addWidget(label_VirtualPointPGM);
        horizontalLayout->addWidget(label_ResourceOutPGM);
        // The two equal springs around labelScreen share the spare width, so the label floats
        // midway between the left labels and the right controls. That is the middle of the gap,
        // not of the head: it shifts when either group changes width.
        horizontalLayout->addItem(new QSpacerItem(437, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        horizontalLayout->addWidget(labelScreen);
        horizontalLayout->addItem(new QSpacerItem(437, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        horizontalLayout->addWidget(cboxFollowPreset);
        horizontalLayout->addWidget(toolButton_pgmEdit);
        horizontalLayout->addWidget(toolButton_pgmCapture);
        horizontalLayout->addWidget(toolButton_pgmExpand);
        horizontalLayout->addWidget(buttonLockPGM);
        PGM = view(framePGM, "PGM");
        verticalLayout->addWidget(framePGMHead);
        verticalLayout->addWidget(PGM);
        verticalLayout_3->addWidget(framePGM);

        framePVW = frame(w, "framePVW");
        verticalLayout_2 = column(framePVW, "verticalLayout_2");
        framePVWHead = head(framePVW, "framePVWHead");
        horizontalLayout_2 = row(framePVWHead, "horizontalLayout_2");
        labelPVW = label(framePVWHead, "labelPVW", sheetA, 20);
        label_VirtualPointPVW = label(framePVWHead, "label_VirtualPointPVW", sheetC, 20);
        label_ResourceOutPVW = label(framePVWHead, "label_ResourceOutPVW", sheetC, 20);
        labelCaption2 = label(framePVWHead, "labelCaption2", QString(), 16777215);
        labelCaption2->setMinimumSize(32, 0);
        toolButton_pvwExpand = toolButton(framePVWHead, "toolButton_pvwExpand", true);
        horizontalLayout_2->addWidget(labelPVW);
        horizontalLayout_2->addWidget(label_VirtualPointPVW);
        horizontalLayout_2->addWidget(label_ResourceOutPVW);
        horizontalLayout_2->addItem(new QSpacerItem(439, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        horizontalLayout_2->addWidget(labelCaption2);
        horizontalLayout_2->addItem(new QSpacerItem(439, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        horizontalLayout_2->addWidget(toolButton_pvwExpand);
        PVM = view(framePVW, "PVM");
        verticalLayout_2->addWidget(framePVWHead);
        verticalLayout_2->addWidget(PVM);
        verticalLayout_3->addWidget(framePVW);

        retranslateUi(w);
        // Has to come last, because it searches the existing children of w by object name: a click
        // on toolButton_pgmExpand reaches a slot of w named on_toolButton_pgmExpand_clicked, if
        // there is one. Renaming a widget breaks such a link without a compile error.
        QMetaObject::connectSlotsByName(w);
    }

    // Needs setupUi to have run, since it uses the label pointers directly. It leaves labelScreen,
    // labelCaption2, the check box and the buttons alone, so text that other code gave them
    // survives a language change.
    void retranslateUi(QFrame* w)
    {
        w->setWindowTitle(tr("Frame"));
        labelPGM->setText(tr("PGM"));
        label_VirtualPointPGM->setText(tr("Virtual Points On"));
        label_ResourceOutPGM->setText(tr("Layer Resource Out"));
        labelPVW->setText(tr("PVW"));
        label_VirtualPointPVW->setText(tr("Virtual Points On"));
        label_ResourceOutPVW->setText(tr("Layer Resource Out"));
    }

private:
    // The vertical Expanding policy lets the two frames divide the height evenly, and a hidden
    // frame leaves its share to the other. At the initial 678 pixels, 1 of margin and 2 of spacing
    // leave 675, about 337 for each.
    static QFrame* frame(QWidget* parent, const char* name)
    {
        auto* f = new QFrame(parent);
        f->setObjectName(QLatin1String(name));
        f->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        f->setMinimumSize(28, 0);
        f->setAutoFillBackground(false);
        f->setFrameShape(QFrame::StyledPanel);
        f->setFrameShadow(QFrame::Raised);
        return f;
    }
    static QFrame* head(QWidget* parent, const char* name)
    {
        auto* f = new QFrame(parent);
        f->setObjectName(QLatin1String(name));
        f->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        f->setMinimumSize(0, 28);
        f->setMaximumSize(16777215, 28);
        f->setFrameShape(QFrame::StyledPanel);
        f->setFrameShadow(QFrame::Raised);
        return f;
    }
    static QVBoxLayout* column(QWidget* parent, const char* name)
    {
        auto* l = new QVBoxLayout(parent);
        l->setObjectName(QLatin1String(name));
        l->setSpacing(0);
        l->setContentsMargins(1, 0, 1, 1);
        return l;
    }
    static QHBoxLayout* row(QWidget* parent, const char* name)
    {
        auto* l = new QHBoxLayout(parent);
        l->setObjectName(QLatin1String(name));
        l->setSpacing(4);
        l->setContentsMargins(10, 0, 0, 0);
        return l;
    }
    // The layout centres a label that is capped below the row height: 20 in a head of 28 leaves
    // about 4 pixels above and below. 16777215 is Qt's largest widget size and so means no cap; an
    // empty sheet leaves the label to its ancestors' styles.
    static QLabel* label(QWidget* parent, const char* name, const QString& sheet, int maxHeight)
    {
        auto* l = new QLabel(parent);
        l->setObjectName(QLatin1String(name));
        l->setMaximumSize(16777215, maxHeight);
        if (!sheet.isEmpty())
            l->setStyleSheet(sheet);
        return l;
    }
    static QToolButton* toolButton(QWidget* parent, const char* name, bool checked)
    {
        auto* b = new QToolButton(parent);
        b->setObjectName(QLatin1String(name));
        b->setMinimumSize(32, 28);
        b->setMaximumSize(32, 28);
        b->setCheckable(true);
        // Must follow setCheckable, as setChecked does nothing on a button that is not checkable.
        // The button is new, so no receiver hears the toggled signal yet.
        b->setChecked(checked);
        return b;
    }
    static PVMPanelView* view(QWidget* parent, const char* name)
    {
        auto* v = new PVMPanelView(parent);
        v->setObjectName(QLatin1String(name));
        v->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        v->setMinimumSize(0, 0);
        return v;
    }
};

} // namespace Ui
