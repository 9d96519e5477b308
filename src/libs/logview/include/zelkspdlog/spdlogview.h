#pragma once
// A log view whose six message kinds (keys 0 to 5) have their own text colours.

#include <zelkspdlog/zelkspdlog_global.h>

#include <zelkutils/outputlogview.h>

namespace spdlog {

class ZELKSPDLOG_EXPORT SpdLogView : public Zelk::Utils::OutputLogView
{
    Q_OBJECT
public:
    explicit SpdLogView(QWidget* parent = nullptr);
    ~SpdLogView() override;

protected:
    void initFormats() override;
};

} // namespace spdlog
