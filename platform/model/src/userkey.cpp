#include <model/userkey.h>

#include <QCoreApplication>

namespace Model {

QString UserKey::defaultName(int number)
{
    return QCoreApplication::translate("Model::UserKey", "UserKey%1").arg(number);
}

} // namespace Model
