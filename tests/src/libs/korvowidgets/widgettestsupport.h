#pragma once
// Shared set-up of the widget tests: the dark theme, the resource trees, the model
// fixture, and PNG output of what a widget drew.

#include <modelfixture.h>

#include <QString>

class QWidget;

namespace widgettest {

// Makes the shipped dark theme current (once per process).
void installDarkTheme();

// Renders the widget to <build>/test-output/korvowidgets/<name>.png; returns the path.
QString savePng(QWidget* widget, const QString& name);

class WidgetFixture : public Model::testing::ModelFixture
{
protected:
    void SetUp() override;
};

} // namespace widgettest
