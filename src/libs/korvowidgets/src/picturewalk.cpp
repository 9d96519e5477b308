/*
 * Collects picture files below a root folder by recursive directory reads on POSIX calls.
 * walkPictureRoot checks the root and seeds the set of folders seen, then walk lists a folder,
 * sorts its entries into subfolders and files, and recurses. That set is shared by all levels, and
 * a stop request travels up as a false return, leaving in the output lists what was found so far.
 */
#include "picturewalk.h"

#include <QByteArray>
#include <QFile>

#include <set>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Korvo {
namespace Widgets {
namespace Internal {

namespace {

using Seen = std::set<std::pair<dev_t, ino_t>>;

// False once a stop was asked for: every level then returns without asking again.
bool walk(const QByteArray& native, const QStringList& formats, std::vector<QString>& files, QStringList* folders,
          const std::function<bool()>& stopRequested, Seen& seen)
{
    struct Entry
    {
        QByteArray name;
        unsigned char type;
    };
    // The folder is read whole first, so that one descriptor is open at a time however
    // deep the tree goes.
    std::vector<Entry> entries;
    // A folder that cannot be opened counts as walked, not as a stop, so its siblings are still
    // visited.
    DIR* dir = ::opendir(native.constData());
    if (!dir)
        return true;
    bool running = true;
    while ((running = !stopRequested())) {
        const dirent* e = ::readdir(dir);
        if (!e)
            break;
        if (e->d_name[0] == '.')
            continue; // ".", ".." and hidden entries
        entries.push_back({QByteArray(e->d_name), e->d_type});
    }
    ::closedir(dir);
    // Tested only after closedir, so that a stop does not leak the descriptor.
    if (!running)
        return false;
    for (const Entry& entry : entries) {
        if (stopRequested())
            return false;
        const QByteArray child = native + '/' + entry.name;
        unsigned char type = entry.type;
        struct stat st = {};
        // The type from readdir spares plain files an lstat. Folders need one for their device and
        // inode, and entries without a type need one to find it out. lstat does not follow links,
        // so a link comes out as DT_UNKNOWN here and is passed over.
        if (type == DT_UNKNOWN || type == DT_DIR) {
            if (::lstat(child.constData(), &st) != 0)
                continue;
            type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        if (type == DT_DIR) {
            // The insert fails for a folder already seen, which ends loops. Listing a folder needs
            // read permission and reaching its children needs execute, both tested for the
            // effective user.
            if (!seen.insert({st.st_dev, st.st_ino}).second
                || ::faccessat(AT_FDCWD, child.constData(), R_OK | X_OK, AT_EACCESS) != 0)
                continue;
            if (folders)
                folders->append(QFile::decodeName(child));
            if (!walk(child, formats, files, folders, stopRequested, seen))
                return false;
        } else if (type == DT_REG && isPictureName(QFile::decodeName(entry.name), formats)) {
            files.push_back(QFile::decodeName(child));
        }
    }
    return true;
}

} // namespace

bool isPictureName(const QString& fileName, const QStringList& formats)
{
    // Only the last suffix counts: a.tar.PNG is compared as PNG.
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    const QString suffix = fileName.mid(dot + 1);
    for (const QString& format : formats) {
        if (suffix.compare(format, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void walkPictureRoot(const QString& root, const QStringList& formats, std::vector<QString>& files,
                     QStringList* folders, const std::function<bool()>& stopRequested)
{
    QByteArray native = QFile::encodeName(root);
    // Trailing slashes go so that child paths get a single one, /photos// becoming /photos; the
    // size test keeps a bare / intact.
    while (native.size() > 1 && native.endsWith('/'))
        native.chop(1);
    struct stat st = {};
    // stat follows links, unlike the lstat in walk, so a root that is itself a link to a folder is
    // walked.
    if (native.isEmpty() || ::stat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode)
        || ::faccessat(AT_FDCWD, native.constData(), R_OK | X_OK, AT_EACCESS) != 0)
        return;
    Seen seen{{st.st_dev, st.st_ino}};
    walk(native, formats, files, folders, stopRequested, seen);
}

} // namespace Internal
} // namespace Widgets
} // namespace Korvo
