/*
 * Turns an XML key map into a flat list of pairs, each a numeric console code and a processor
 * name. parseKeyMap copies the bytes into a writable buffer, parses them and walks the entry
 * elements under the root. Pairs gather in a local list that reaches the caller only once the walk
 * is over. A document that cannot be parsed or has another root fails as a whole with an error
 * text, while a single bad entry is logged and skipped.
 */
#include <gulvar/commandmanager.h>

#include <QDebug>

#include <rapidxml/rapidxml.hpp>

#include <vector>

namespace Gulvar {
namespace {

constexpr int kMaxKeyCode = 65535;

// Strict about whitespace: text that trimming would change is refused, so "87" gives 87 while "
// 87" and "" fail. A sign is accepted, so "-5" gives -5.
bool toCode(const QByteArray& text, int& value)
{
    bool ok = false;
    const QByteArray trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed != text)
        return false;
    value = trimmed.toInt(&ok, 10);
    return ok;
}

QByteArray attribute(rapidxml::xml_node<>* node, const char* name)
{
    rapidxml::xml_attribute<>* a = node->first_attribute(name);
    return a ? QByteArray(a->value(), int(a->value_size())) : QByteArray();
}

} // namespace

bool parseKeyMap(const QByteArray& document, std::vector<KeyMapEntry>& entries, QString& error)
{
    entries.clear();
    QByteArray text = document;
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    // rapidxml writes into the text it parses and its nodes point into it, so it gets a
    // null-terminated copy that must stay alive as long as xml is used.
    std::vector<char> buffer(text.constData(), text.constData() + text.size());
    buffer.push_back('\0');

    rapidxml::xml_document<> xml;
    try {
        xml.parse<rapidxml::parse_default>(buffer.data());
    } catch (const rapidxml::parse_error& e) {
        error = QStringLiteral("key map is not valid XML: %1").arg(QString::fromUtf8(e.what()));
        return false;
    }
    rapidxml::xml_node<>* root = xml.first_node("entrys");
    if (!root) {
        error = QStringLiteral("invalid xml root node [entrys].");
        return false;
    }

    std::vector<KeyMapEntry> found;
    int index = 0;
    // The index advances for skipped entries too, so the number in a warning is the zero-based
    // position among the entry elements.
    for (rapidxml::xml_node<>* entry = root->first_node("entry"); entry; entry = entry->next_sibling("entry"), ++index) {
        const bool hasKey = entry->first_attribute("key") != nullptr;
        const bool hasRange = entry->first_attribute("range") != nullptr;
        if (!hasKey && !hasRange)
            continue;
        const QByteArray processor = attribute(entry, "processor");
        if (processor.isEmpty()) {
            qWarning() << "key map entry" << index << "has no processor; skipped";
            continue;
        }
        // When an entry carries both attributes, key wins and range is ignored.
        if (hasKey) {
            int code = 0;
            if (!toCode(attribute(entry, "key"), code)) {
                qWarning() << "key map entry" << index << "has a key that is not a number:" << attribute(entry, "key");
                continue;
            }
            found.push_back({unsigned(code), processor.toStdString()});
            continue;
        }
        const QByteArray range = attribute(entry, "range");
        // The search starts at index 1 so that a leading minus sign is not taken for the
        // separator: "-5-10" splits into -5 and 10 and is then refused as out of range, not as
        // malformed.
        const int dash = range.indexOf('-', 1);
        int first = 0;
        int last = 0;
        if (dash < 0 || !toCode(range.left(dash), first) || !toCode(range.mid(dash + 1), last)) {
            qWarning() << "key map entry" << index << "has a range that is not \"first-last\":" << range;
            continue;
        }
        // Console codes are 16-bit; a wider range is a broken file, and
        // expanding it would take memory without bound.
        if (first < 0 || last > kMaxKeyCode) {
            qWarning() << "key map entry" << index << "has a range outside 0-" << kMaxKeyCode << ":" << range;
            continue;
        }
        // Both ends are included: "24-26" adds 24, 25 and 26. A reversed range such as "9-5" adds
        // nothing.
        for (int code = first; code <= last; ++code)
            found.push_back({unsigned(code), processor.toStdString()});
    }
    entries = std::move(found);
    return true;
}

} // namespace Gulvar
