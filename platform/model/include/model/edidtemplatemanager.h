#pragma once
// The EDID templates shipped per connector type: "<templates folder>/<type number>/*.bin".

#include <model/model_global.h>

#include <QByteArray>
#include <QList>
#include <QString>

namespace Model {

class MODEL_EXPORT EdidTemplate
{
public:
    EdidTemplate() = default;
    explicit EdidTemplate(const QString& filePath);
    QString getName() const;
    QString getFilePath() const { return m_filePath; }
    QByteArray getData() const;

private:
    QString m_filePath;
};

class MODEL_EXPORT EdidTemplateManager
{
public:
    static EdidTemplateManager* instance();

    void setEDIDTemplatesResourcePath(const QString& path) { m_path = path; }
    QString getEDIDTemplatesResourcePath() const { return m_path; }
    // The "*.bin" files of the connector type's folder, in name order.
    QList<EdidTemplate> getEdidTemplates(int connectorType) const;

private:
    EdidTemplateManager() = default;
    QString m_path;
};

} // namespace Model
