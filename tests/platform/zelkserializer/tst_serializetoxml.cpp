#include <zelkserializer/serializetoxml.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QVariant>

namespace {

class Item : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Name MEMBER m_name)
    Q_PROPERTY(int Count MEMBER m_count)
    Q_PROPERTY(bool Flag MEMBER m_flag)
    Q_PROPERTY(double Ratio MEMBER m_ratio)
    Q_PROPERTY(QString Label READ label STORED false)
public:
    Item() { setObjectName(QStringLiteral("Item")); }
    QString label() const { return QStringLiteral("derived"); }
    QString m_name;
    int m_count = 7;
    bool m_flag = false;
    double m_ratio = 2.5;
};

Zelk::Serializer::ObjectFactory factory()
{
    return {{QStringLiteral("Item"), [] { return new Item; }},
            {QStringLiteral("Gone"), []() -> QObject * { return nullptr; }}};
}

void write(const QString &path, const QByteArray &text)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
}

} // namespace

TEST(SerializeToXML, readsAttributesElementsAndOrder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tree.xml");
    write(path, "<Item Name=\"root\" Count=\"0x10\">\n"
                "  <Item Name=\"first\" Flag=\"YES\"><Count>3</Count></Item>\n"
                "  <Unknown><Deep/></Unknown>\n"
                "  <Item Name=\"second\" Count=\"abc\" Bogus=\"1\"><Item Name=\"nested\"/></Item>\n"
                "</Item>\n<!-- a comment after the top element is no error -->\n");
    Item root;
    QString error;
    ASSERT_TRUE(Zelk::SerializeToXML::loadXml(&root, path, factory(), &error)) << error.toStdString();
    EXPECT_EQ(root.m_name, "root");
    EXPECT_EQ(root.m_count, 16);
    const auto children = root.findChildren<Item *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(children.size(), 2);
    EXPECT_EQ(children.at(0)->m_name, "first");
    EXPECT_TRUE(children.at(0)->m_flag);
    EXPECT_EQ(children.at(0)->m_count, 3);
    EXPECT_EQ(children.at(1)->m_count, 7); // did not convert: default kept
    EXPECT_EQ(children.at(1)->objectName(), "Item");
    ASSERT_EQ(children.at(1)->children().size(), 1);

    const QString copy = dir.filePath("copy.xml");
    ASSERT_TRUE(Zelk::SerializeToXML::saveXml(&root, copy));
    Item again;
    ASSERT_TRUE(Zelk::SerializeToXML::loadXml(&again, copy, factory()));
    const auto copied = again.findChildren<Item *>();
    ASSERT_EQ(copied.size(), 3);
    EXPECT_EQ(copied.at(0)->m_count, 3);
    // Flags come back as they were saved, set or not.
    const bool flags[] = {true, false, false};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(copied.at(i)->m_flag, flags[i]) << i;
    }
}

TEST(SerializeToXML, refusesMissingAndMalformedFiles)
{
    QTemporaryDir dir;
    Item root;
    QString error;
    EXPECT_FALSE(Zelk::SerializeToXML::loadXml(&root, dir.filePath("missing.xml"), factory(), &error));
    EXPECT_FALSE(error.isEmpty());
    // Empty, cut short, a second top element, text after the top element.
    for (const char *text : {"", "<Item Name=\"x\"><Item></Item", "<Item Name=\"x\"/><Item/>", "<Item Name=\"x\"/>x"}) {
        SCOPED_TRACE(text);
        write(dir.filePath("bad.xml"), text);
        error.clear();
        EXPECT_FALSE(Zelk::SerializeToXML::loadXml(&root, dir.filePath("bad.xml"), factory(), &error));
        EXPECT_TRUE(error.contains(":1:")) << error.toStdString();
    }
}

TEST(SerializeToXML, valuesConvertByTheirPropertysTypeOrKeepTheDefault)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("value.xml");
    const struct
    {
        const char *property;
        const char *text;
        QVariant value;
    } cases[] = {
        {"Ratio", "0.75", 0.75},           // a type without a form of its own converts as Qt does
        {"Ratio", "abc", 2.5},             // ... and keeps its default when it does not
        {"Count", " 0X1f ", 31},           // hexadecimal in any case, blanks around
        {"Count", "0x", 7},                // a prefix alone is no number
        {"Flag", "FALSE", false},          // the attribute set it true first
        {"Flag", "maybe", true},           // no bool: the attribute's value stays
        {"objectName", "renamed", "Item"}, // the constructor's name stays
        {"Missing", "1", QVariant()},      // unknown: skipped
        {"Gone", "", QVariant()},          // a class the factory cannot make: skipped
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.property) + "=" + c.text);
        write(path, QStringLiteral("<Item Flag=\"true\"><%1>%2</%1></Item>").arg(c.property, c.text).toUtf8());
        Item root;
        ASSERT_TRUE(Zelk::SerializeToXML::loadXml(&root, path, factory()));
        EXPECT_EQ(root.property(c.property), c.value);
        EXPECT_TRUE(root.children().isEmpty());
    }
}

TEST(SerializeToXML, savesStoredPropertiesOnlyAndRefusesNoRootOrNoFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("saved.xml");
    Item root;
    root.m_ratio = 0.5;
    ASSERT_TRUE(Zelk::SerializeToXML::saveXml(&root, path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("Ratio=\"0.5\"")) << text.constData();
    EXPECT_TRUE(text.contains("Flag=\"false\"")) << text.constData();
    EXPECT_FALSE(text.contains("objectName")) << text.constData();
    EXPECT_FALSE(text.contains("Label")) << text.constData();

    EXPECT_FALSE(Zelk::SerializeToXML::saveXml(nullptr, path));
    EXPECT_FALSE(Zelk::SerializeToXML::loadXml(nullptr, path, factory()));
    QString error;
    EXPECT_FALSE(Zelk::SerializeToXML::saveXml(&root, dir.filePath("no/such/folder/saved.xml"), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(SerializeToXML, nestingIsBoundedSoThatDeepFilesAreRefusedNotACrash)
{
    QTemporaryDir dir;
    const struct
    {
        int depth;
        bool loads;
    } cases[] = {{Zelk::SerializeToXML::kMaxDepth, true}, {Zelk::SerializeToXML::kMaxDepth + 1, false}, {60000, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.depth);
        const QString path = dir.filePath(QStringLiteral("deep%1.xml").arg(c.depth));
        // The root is the first of the nested objects.
        write(path, QByteArray("<Item>").repeated(c.depth) + QByteArray("</Item>").repeated(c.depth));
        Item root;
        QString error;
        EXPECT_EQ(Zelk::SerializeToXML::loadXml(&root, path, factory(), &error), c.loads) << error.toStdString();
        if (!c.loads) {
            EXPECT_TRUE(error.contains(QStringLiteral("deeper than 64"))) << error.toStdString();
        }
        int depth = 1;
        for (const QObject *o = &root; !o->children().isEmpty(); o = o->children().first())
            ++depth;
        EXPECT_LE(depth, Zelk::SerializeToXML::kMaxDepth + 1);
    }
}

#include "tst_serializetoxml.moc"
