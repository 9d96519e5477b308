#include <zelkserializer/serializetoxml.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QObject>
#include <QTemporaryDir>

namespace {

class Item : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Name MEMBER m_name)
    Q_PROPERTY(int Count MEMBER m_count)
    Q_PROPERTY(bool Flag MEMBER m_flag)
public:
    Item() { setObjectName(QStringLiteral("Item")); }
    QString m_name;
    int m_count = 7;
    bool m_flag = false;
};

Zelk::Serializer::ObjectFactory factory()
{
    return {{QStringLiteral("Item"), [] { return new Item; }}};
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
                "</Item>\n");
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
    EXPECT_EQ(again.findChildren<Item *>().size(), 3);
    EXPECT_EQ(again.findChildren<Item *>().at(0)->m_count, 3);
}

TEST(SerializeToXML, refusesMissingAndMalformedFiles)
{
    QTemporaryDir dir;
    Item root;
    QString error;
    EXPECT_FALSE(Zelk::SerializeToXML::loadXml(&root, dir.filePath("missing.xml"), factory(), &error));
    EXPECT_FALSE(error.isEmpty());
    write(dir.filePath("bad.xml"), "<Item Name=\"x\"><Item></Item");
    error.clear();
    EXPECT_FALSE(Zelk::SerializeToXML::loadXml(&root, dir.filePath("bad.xml"), factory(), &error));
    EXPECT_TRUE(error.contains(":1:")) << error.toStdString();
}

#include "tst_serializetoxml.moc"
