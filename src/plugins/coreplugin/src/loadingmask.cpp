#include "loadingmask.h"

#include <QFrame>

namespace Core {
namespace Internal {

LoadingMask* createLoadingMask(QWidget* parent)
{
    auto* frame = qobject_cast<QFrame*>(parent);
    auto* mask = new LoadingMask(frame);
    if (!frame && parent)
        mask->setParent(parent, mask->windowFlags() & ~Qt::WindowType_Mask);
    mask->setObjectName(QStringLiteral("LoadingMask"));
    mask->hide();
    return mask;
}

} // namespace Internal
} // namespace Core
