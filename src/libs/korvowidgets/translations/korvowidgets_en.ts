<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Korvo::Widgets::AttributeSetWidget</name>
    <message>
        <source>Mask</source>
        <translation>Mask</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::CheckedOutputs</name>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selected</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::ColorSliders</name>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::ColorWidget</name>
    <message>
        <source>title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Overall</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::ConnectorContentWidget</name>
    <message>
        <source>Not implemented connector type</source>
        <translation>Not implemented connector type</translation>
    </message>
    <message>
        <source>SDI Connector Settings</source>
        <translation>SDI Connector Settings</translation>
    </message>
    <message>
        <source>HDMI Connector Settings</source>
        <translation>HDMI Connector Settings</translation>
    </message>
    <message>
        <source>DVI Connector Settings</source>
        <translation>DVI Connector Settings</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::ConnectorWidget</name>
    <message>
        <source>Connector Set</source>
        <translation>Connector Set</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::DMTEditFrame</name>
    <message>
        <source>Horizontal </source>
        <translation>Horizontal </translation>
    </message>
    <message>
        <source>Vertical </source>
        <translation>Vertical </translation>
    </message>
    <message>
        <source>Existing Template</source>
        <translation>Existing Template</translation>
    </message>
    <message>
        <source>Custom Template</source>
        <translation>Custom Template</translation>
    </message>
    <message>
        <source>Choose EDID templates file</source>
        <translation>Choose EDID templates file</translation>
    </message>
    <message>
        <source>Refresh Rate</source>
        <translation>Refresh Rate</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <source>Failed to read EDID file!
%1
%2</source>
        <translation>Failed to read EDID file!
%1
%2</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::DVIConnectorWidget</name>
    <message>
        <source>SL</source>
        <translation>SL</translation>
    </message>
    <message>
        <source>DL</source>
        <translation>DL</translation>
    </message>
    <message>
        <source>4K</source>
        <translation>4K</translation>
    </message>
    <message>
        <source>Color/Sample/Bit</source>
        <translation>Color/Sample/Bit</translation>
    </message>
    <message>
        <source>Color Range</source>
        <translation>Color Range</translation>
    </message>
    <message>
        <source>Connector Capacity</source>
        <translation>Connector Capacity</translation>
    </message>
    <message>
        <source>RGB/4:4:4/8</source>
        <translation>RGB/4:4:4/8</translation>
    </message>
    <message>
        <source>YCbCr/4:2:2/10</source>
        <translation>YCbCr/4:2:2/10</translation>
    </message>
    <message>
        <source>RGB_Full_Range</source>
        <translation>RGB_Full_Range</translation>
    </message>
    <message>
        <source>RGB_Reduced_Range</source>
        <translation>RGB_Reduced_Range</translation>
    </message>
    <message>
        <source>SMPTE_Full_Range</source>
        <translation>SMPTE_Full_Range</translation>
    </message>
    <message>
        <source>SMPTE_Reduced_Range</source>
        <translation>SMPTE_Reduced_Range</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::EdidDMTSchemaDisplayWidget</name>
    <message>
        <source>Active Video</source>
        <translation>Active Video</translation>
    </message>
    <message>
        <source>Hor Sync Time</source>
        <translation>Hor Sync Time</translation>
    </message>
    <message>
        <source>H Back Porch</source>
        <translation>H Back Porch</translation>
    </message>
    <message>
        <source>Hor Active Video</source>
        <translation>Hor Active Video</translation>
    </message>
    <message>
        <source>H Front Porch</source>
        <translation>H Front Porch</translation>
    </message>
    <message>
        <source>Ver Sync Time</source>
        <translation>Ver Sync Time</translation>
    </message>
    <message>
        <source>V Back Porch</source>
        <translation>V Back Porch</translation>
    </message>
    <message>
        <source>Ver Acive Video</source>
        <translation>Ver Active Video</translation>
    </message>
    <message>
        <source>V Front Porch</source>
        <translation>V Front Porch</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::EdidSupplement</name>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>FreshRate</source>
        <translation>Refresh Rate</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::EdidSupplementAdvanced</name>
    <message>
        <source>Horizontal total width</source>
        <translation>Horizontal total width</translation>
    </message>
    <message>
        <source>Horizontal Addr Time</source>
        <translation>Horizontal Addr Time</translation>
    </message>
    <message>
        <source>Horizontal front shoulder</source>
        <translation>Horizontal front porch</translation>
    </message>
    <message>
        <source>Horizontal synchronization</source>
        <translation>Horizontal synchronization</translation>
    </message>
    <message>
        <source>Horizontal polarity</source>
        <translation>Horizontal polarity</translation>
    </message>
    <message>
        <source>Vertical total width</source>
        <translation>Vertical total width</translation>
    </message>
    <message>
        <source>Vertical Addr Time</source>
        <translation>Vertical Addr Time</translation>
    </message>
    <message>
        <source>Vertical front shoulder</source>
        <translation>Vertical front porch</translation>
    </message>
    <message>
        <source>Vertical sync</source>
        <translation>Vertical sync</translation>
    </message>
    <message>
        <source>Vertical polarity</source>
        <translation>Vertical polarity</translation>
    </message>
    <message>
        <source>Refresh rate</source>
        <translation>Refresh rate</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::EmptyPropertyContentWidget</name>
    <message>
        <source>Property</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>No Data</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::FileBrowseWidget</name>
    <message>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <source>Scanning picture. . .</source>
        <translation>Scanning picture. . .</translation>
    </message>
    <message>
        <source>Browse pictures</source>
        <translation>Browse pictures</translation>
    </message>
    <message>
        <source>The image being scanned is complete. . .</source>
        <translation>The image being scanned is complete. . .</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::FileDialogEx</name>
    <message>
        <source>USB Disks</source>
        <translation>USB Disks</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>MutiSelect</source>
        <translation>Multi-select</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>File Name:</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>File Type:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Directories</translation>
    </message>
    <message>
        <source>%1
The file name cannot be used here.
Please give a name in the listed folder.</source>
        <translation>%1
The file name cannot be used here.
Please give a name in the listed folder.</translation>
    </message>
    <message>
        <source>%1
The file name is too long.
Please give a name of at most %2 bytes.</source>
        <translation>%1
The file name is too long.
Please give a name of at most %2 bytes.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
File not found.
Please verify the correct file name was given.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Directory not found.
Please verify the correct directory name was given.</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::FileDialogExRightListModel</name>
    <message>
        <source>Go to parent</source>
        <translation>Go to parent</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::HDMIConnectorWidget</name>
    <message>
        <source>ColorSpace/Samping/Bitdepth</source>
        <translation>ColorSpace/Sampling/Bitdepth</translation>
    </message>
    <message>
        <source>Color Range</source>
        <translation>Color Range</translation>
    </message>
    <message>
        <source>Connect Capacity</source>
        <translation>Connector Capacity</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::ImageQualityFrame</name>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::InputDetailListWidgetItem</name>
    <message>
        <source>No signal</source>
        <translation>No signal</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::InputListWidget</name>
    <message>
        <source>No input sources. Please add input cards on Device page.</source>
        <translation>No input sources. Please add input cards on Device page.</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::InterceptWidget</name>
    <message>
        <source>Intercept</source>
        <translation>Intercept</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::Internal::FileDialogExPrivate</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::LayerWidget</name>
    <message>
        <source>Layers</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::MaterailCutDialog</name>
    <message>
        <source>Clipping pictures</source>
        <translation>Clipping pictures</translation>
    </message>
    <message>
        <source>Maximum support resolution:%1*%2,current resolution:%3*%4.</source>
        <translation>Maximum support resolution:%1*%2,current resolution:%3*%4.</translation>
    </message>
    <message>
        <source>Picture beyond maximum limit.</source>
        <translation>Picture beyond maximum limit.</translation>
    </message>
    <message>
        <source>Cutting</source>
        <translation>Cutting</translation>
    </message>
    <message>
        <source>Auto scaling</source>
        <translation>Auto scaling</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::MaterailScaleWidget</name>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::PolarityWidget</name>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Front Proch</source>
        <translation>Front Porch</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarity</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::PresetResolutionDialog</name>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::PresupposeDialolg</name>
    <message>
        <source>please select standard resolution</source>
        <translation>Please select the standard resolution</translation>
    </message>
    <message>
        <source>please select standard frequence</source>
        <translation>Please select the standard frequency</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1x%2</source>
        <translation>%1x%2</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <source>Please select the complete standard data</source>
        <translation>Please select the complete standard data</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::ResolutionWidget</name>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Refresh Rate</source>
        <translation>Refresh Rate</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::SDIConnectorWidget</name>
    <message>
        <source>HD 1.5G</source>
        <translation>HD 1.5G</translation>
    </message>
    <message>
        <source>HD 3G</source>
        <translation>HD 3G</translation>
    </message>
    <message>
        <source>SDIType</source>
        <translation>SDI Type</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::ScreenHeaderListWidget</name>
    <message>
        <source>MultiSelect</source>
        <translation>MultiSelect</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::ScreenListWidget</name>
    <message>
        <source> and </source>
        <translation> and </translation>
    </message>
    <message>
        <source>No %1 available. Please add them on Screen page.</source>
        <translation>No %1 available. Please add them on Screen page.</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::SearchWidget</name>
    <message>
        <source>search</source>
        <translation>search</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::SpecialColorWidget</name>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::SpecialColorsWidget</name>
    <message>
        <source>Gammar</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::SupplememtInterceptWidget</name>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::TestPictureWidget</name>
    <message>
        <source>Test Picture</source>
        <translation>Test Picture</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Test Pattern</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::tbar</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>MaterailCutWidget</name>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Slot %1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <source>Connector %1</source>
        <translation>Connector %1</translation>
    </message>
</context>
<context>
    <name>TestPictureFrames</name>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
</context>
<context>
    <name>color</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>testpattern</name>
    <message>
        <source>testpattern</source>
        <translation>Test pattern</translation>
    </message>
</context>
</TS>
