#pragma once

#include <zelkserializer/zelkserializer_global.h>

#include <QHash>
#include <QString>

#include <functional>

class QObject;

namespace Zelk {
namespace Serializer {
// Class name -> creator of a default-constructed object of that class.
using ObjectFactory = QHash<QString, std::function<QObject *()>>;
} // namespace Serializer

// Reads and writes trees of Qt property records as XML.
//
// Form: the root element's attributes set the root's properties; every child element
// whose tag is a factory class name creates an object through the factory, parented
// to the current object (document order is kept), whose attributes and property
// elements set its properties; a child element that is no class name and has only
// text sets the property of its tag from the text. Values convert by the property's
// type: bool takes true/false/1/0/yes/no in any case, int decimal or 0x hexadecimal,
// QString as is. A value that does not convert keeps the default; unknown property
// names and unknown elements with children are skipped; each of these gives a warning.
// The created objects keep the objectName their constructors give them.
class ZELKSERIALIZER_EXPORT SerializeToXML
{
public:
    // Deepest nesting of objects (the root at depth 1) that a file may hold.
    static constexpr int kMaxDepth = 64;

    // False, with the reader's error (line and column) in *error, for a missing file,
    // malformed XML or objects nested deeper than kMaxDepth; the objects created so far
    // stay children of the root.
    static bool loadXml(QObject *root, const QString &path, const Serializer::ObjectFactory &factory,
                        QString *error = nullptr);
    // Writes the root and its object children, each element named after the object's
    // class (without namespace), its stored properties other than objectName as
    // attributes.
    static bool saveXml(const QObject *root, const QString &path, QString *error = nullptr);
};
} // namespace Zelk
