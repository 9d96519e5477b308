// A section's child modes in process: what each bar button shows and which switches the
// manager takes (picture: <build>/test-output/kestrin/bar.png).
#include "kestrinbar.h"

#include <kestrin/ikestrinmode.h>
#include <kestrin/kestrinmodemanager.h>

#include <shippedtheme.h>
#include <testoutput.h>

#include <zelkextensionsystem/pluginmanager.h>

#include <QApplication>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using Korvo::Widgets::TextBesideIcon;
using Zelk::Utils::Id;

namespace {

QIcon shippedIcon(const char* name)
{
    return QIcon(QStringLiteral(TIVEN_SOURCE_ROOT "/src/plugins/selvane/icons/%1.png").arg(QLatin1String(name)));
}

struct Child : Kestrin::IKestrinMode
{
    Child(const char* id, int priority)
    {
        setId(id);
        setDisplayName(QString::fromLatin1(id));
        setPriority(priority);
    }
};

class KestrinFixture : public ::testing::Test
{
protected:
    Zelk::ExtensionSystem::PluginManager m_pool;
    Kestrin::KestrinModeManager m_manager{"TestKestrinBar"};
};

// The bar button draws the child's normal-state icon, wherever that pair stands in the
// child's list; the hovered and checked icons are not drawn at rest.
TEST_F(KestrinFixture, eachButtonShowsItsChildsNormalIcon)
{
    const QIcon normal = shippedIcon("icon_output");
    const QIcon pressed = shippedIcon("icon_output_pressed");
    ASSERT_FALSE(normal.isNull());
    ASSERT_FALSE(pressed.isNull());
    Child first("First", 10), second("Second", 20);
    first.icons().push_back({TextBesideIcon::Normal, normal});
    first.icons().push_back({TextBesideIcon::Hover, pressed});
    first.icons().push_back({TextBesideIcon::Checked, pressed});
    second.icons().push_back({TextBesideIcon::Checked, pressed});
    second.icons().push_back({TextBesideIcon::Normal, normal});
    m_manager.addMode(&first);
    m_manager.addMode(&second);
    m_manager.activateMode("Second");

    ASSERT_EQ(m_manager.bar()->count(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m_manager.bar()->button(i)->iconToolbutton()->icon().cacheKey(), normal.cacheKey());
    }

    tiventest::useShippedTheme();
    QWidget frame;
    frame.setFixedWidth(190);
    auto* layout = new QVBoxLayout(&frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_manager.bar());
    frame.show();
    QApplication::processEvents();
    EXPECT_TRUE(frame.grab().save(tiventest::testOutputFile(QStringLiteral("kestrin"), QStringLiteral("bar.png"))));
    layout->removeWidget(m_manager.bar());
    m_manager.bar()->setParent(nullptr);
    m_manager.removeMode(&first);
    m_manager.removeMode(&second);
}

// An id that names no child neither becomes current nor is announced, whether a child is
// current or none is yet; the bar keeps its checked button.
TEST_F(KestrinFixture, aSwitchToAnUnknownChildChangesNothing)
{
    const struct
    {
        const char* current;
    } rows[] = {{nullptr}, {"First"}};
    Child first("First", 10), second("Second", 20);
    m_manager.addMode(&first);
    m_manager.addMode(&second);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.current ? row.current : "none");
        if (row.current) {
            m_manager.activateMode(row.current);
        }
        QSignalSpy changed(&m_manager, &Kestrin::KestrinModeManager::currentModeChanged);
        m_manager.activateMode("Unknown");
        EXPECT_TRUE(changed.isEmpty());
        EXPECT_EQ(m_manager.currentMode(), row.current ? Id(row.current) : Id());
        if (row.current) {
            EXPECT_TRUE(m_manager.bar()->button(0)->isChecked());
        }
    }
    m_manager.removeMode(&first);
    m_manager.removeMode(&second);
}

} // namespace
