#pragma once
// The folder walk of the picture browser's scan, on its own so that it can be tried
// without a dialog.

#include <korvowidgets/korvowidgets_global.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace Korvo {
namespace Widgets {
namespace Internal {

// A file is a picture when the part of its name after the last dot is one of `formats`,
// compared without regard to case.
KORVOWIDGETS_EXPORT bool isPictureName(const QString& fileName, const QStringList& formats);

// Walks `root` depth first: pictures go to `files`, and every folder walked to `folders`
// when it is given. Symbolic links and hidden entries are left out, a folder that cannot
// be read is skipped, and a folder reached a second time (a mount looping back) is not
// walked again, so the walk never leaves the tree below `root`. `stopRequested` is asked
// before every entry; once it answers true the walk returns.
KORVOWIDGETS_EXPORT void walkPictureRoot(const QString& root, const QStringList& formats, std::vector<QString>& files,
                                         QStringList* folders, const std::function<bool()>& stopRequested);

} // namespace Internal
} // namespace Widgets
} // namespace Korvo
