/*
 * Groups small Qt widgets that mostly store pointers to their child controls and hand them out
 * through inline accessors. Those pointers start as null, so an accessor returns null until the
 * child has been assigned. Two of the classes add nothing to their Qt base but a constructor. The
 * classes are split between the Korvo::Widgets namespace and the global one.
 */
#pragma once
// Small stand-alone widgets: the "Select All" row with the chosen outputs, a frame with a
// close button on its corner that hands drag-and-drop decisions to its owner, a search
// field with its button inside, and a plain push-button variant.

#include <korvowidgets/korvowidgets_global.h>

#include <QFrame>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QMimeData;
class QToolButton;

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT CheckedOutputs : public QFrame
{
    Q_OBJECT
public:
    explicit CheckedOutputs(QWidget* parent = nullptr);

    void setOutputsNameList(const QStringList& names);
    void setAllOutputsChecked(bool checked);
    bool getAllOutputsChecked() const;
    void initOutputsFrame();
    QLabel* namesLabel() const { return m_pOutputsLabel; }
    QCheckBox* checkBox() const { return m_pAllCheckBox; }

signals:
    void signal_AllOutputsChecked(bool bIsChecked);

public slots:
    void slot_outputsCheckboxClicked(bool checked);

private:
    QLabel* m_pOutputsLabel = nullptr;
    QCheckBox* m_pAllCheckBox = nullptr;
};

class KORVOWIDGETS_EXPORT SearchWidget : public QFrame
{
    Q_OBJECT
public:
    explicit SearchWidget(QWidget* parent = nullptr);
    void setSearchButtonIcon(const QIcon& icon);
    void initWidget();
    QToolButton* searchButton() const { return m_pSearchButton; }
    QLineEdit* searchField() const { return m_field; }

private:
    QToolButton* m_pSearchButton = nullptr;
    QLineEdit* m_field = nullptr;
};

class KORVOWIDGETS_EXPORT PushButtonSideTextLable : public QPushButton
{
    Q_OBJECT
public:
    explicit PushButtonSideTextLable(QWidget* parent = nullptr) : QPushButton(parent) {}

protected:
    // Both focus handlers forward the event unchanged, so focus behaves exactly as in QPushButton;
    // keep the base calls if code is added here.
    void focusInEvent(QFocusEvent* event) override { QPushButton::focusInEvent(event); }
    void focusOutEvent(QFocusEvent* event) override { QPushButton::focusOutEvent(event); }
};

class NTableWidgetEx : public QTableWidget
{
    Q_OBJECT
public:
    explicit NTableWidgetEx(QWidget* parent) : QTableWidget(parent) {}
};

} // namespace Widgets
} // namespace Korvo

// Declared after the namespaces close, so it is named CloseableFrame without the Korvo::Widgets
// prefix.
class KORVOWIDGETS_EXPORT CloseableFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CloseableFrame(QWidget* parent = nullptr);
    ~CloseableFrame() override;

    void showCloseButton(bool show);
    QToolButton* closeButton() const { return m_pCloseButton; }

signals:
    void closeClicked();
    // The owner decides: true accepts the drag.
    bool dragEnter(const QMimeData* data);
    // A signal with a return value: with nothing connected the emit yields false, and with several
    // directly connected slots the last one called decides. A queued connection cannot deliver an
    // answer.
    bool dragMove(const QMimeData* data);
    // Returns nothing, unlike the two drag signals, so a receiver cannot refuse the drop through
    // it.
    void drop(const QMimeData* data);

protected:
    void initCloseButton();
    void AlignButton();
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    static const int Radio = 12;
    QToolButton* m_pCloseButton = nullptr;
};

class SupplementAttributeCtr : public QWidget
{
    Q_OBJECT
public:
    explicit SupplementAttributeCtr(QWidget* parent) : QWidget(parent) {}
};
