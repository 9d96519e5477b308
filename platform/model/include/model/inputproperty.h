#pragma once
// The input-only part of an I/O property.

#include <model/ioproperty.h>

namespace Model {

class MODEL_EXPORT InputProperty : public IOProperty
{
    Q_OBJECT
public:
    explicit InputProperty(QObject* parent = nullptr);
    ~InputProperty() override;

    Type getType() const override { return InputKind; }
    bool getIsInterlacing() const { return m_interlacing; }
    void setIsInterlacing(bool interlacing) { change(m_interlacing, interlacing); }

private:
    bool m_interlacing = false;
};

} // namespace Model
