#pragma once

// ProtoBase: the shared part of the device frame analysers: protocol tag, the reply
// package of the request in progress, the label counter, the checksum check, the
// frame cutter and the handling of device reports received outside a link (UDP).
//
// One analyser object belongs to one device port (through its ProtoStub), so the
// label counter and the reply package are per port and protocol. The analysers hold
// no lock: the transfer engine keeps at most one request in flight per port.

#include "pemoserverprotoanalyze_global.h"
#include "protodefine.h"

#include <pemoservercore/thirdgenerationcommrequest_data.h>
#include <pemoservercore/thirdgenerationcommresponse_data.h>

#include <QByteArray>

#include <cstdint>
#include <fstream>
#include <list>
#include <memory>
#include <string>
#include <vector>

class PEMOSERVERPROTOANALYZE_EXPORT ProtoBase
{
public:
    explicit ProtoBase(const std::string& protoTag);
    ProtoBase(const ProtoBase&) = delete;
    ProtoBase& operator=(const ProtoBase&) = delete;
    virtual ~ProtoBase();

    // Splits one client request into frames (appended to frames). maxPerFrame is the
    // largest number of data bytes per frame; request points to an
    // INTER_ST::ThirdGenerationCommRequest_Data.
    virtual em_ProtoAnalyze analyze_ClientData(const std::uint64_t& maxPerFrame, const em_RequestType& requestType,
                                               void* request, std::list<ST_MSGToHardDriver>& frames,
                                               const std::string& filePath, const bool& registerAddrSelfIncreasing,
                                               int imageFormat, bool isRequestLocalDevice) = 0;
    // Looks for the reply of the frame in flight in buffer. On success offset is the
    // number of bytes at the front of buffer that the caller may drop: everything up
    // to the end of the matched reply.
    virtual em_ProtoAnalyze analyze_DeviceData(const em_RequestType& requestType, const std::string& buffer,
                                               const ST_MSGToHardDriverMatch& match, int& offset) = 0;
    // Parses one report that a device pushed on its link, starting at offset.
    virtual em_ProtoAnalyze analyze_DeviceReportPushData(std::vector<ST_DeviceAutoReportResponseInfo>& reports,
                                                         const std::string& bytes, std::uint64_t& offset) = 0;

    // True when the frame [index, index + length) of buffer carries its checksum.
    bool reviseOk(const std::string& buffer, int index, std::uint64_t length) const;
    // Cuts the complete frames of buffer from offset on into packages; offset
    // receives the position just after the last complete frame. True when at least
    // one frame was cut. The match items are not used.
    bool findPackageList(const std::string& buffer, const std::vector<ST_MSGToHardDriverMatchOne>& items, int& offset,
                         std::vector<std::string>& packages) const;
    void getFullResPackages(const std::string& buffer, std::vector<std::string>& packages, int& offset) const;
    // Pixel bytes of a picture file converted to a Qt image format: width x bytes per
    // pixel of every row, without the row padding of the image buffer. Empty when the
    // file does not load or the format is not valid.
    QByteArray getImageDataByte(const std::string& filePath, int imageFormat) const;
    // sum = 0x5555 plus count bytes of data from start.
    void calcChecksum(const std::string& data, int start, int count, int& sum) const;
    // position when a head (AA 55 or 55 AA) starts there, else -1.
    int findHeadIndex(const std::string& data, int position) const;
    void hexStringToBytes(const std::string& text, std::string& bytes) const;

    // Starts a new reply package for a client request.
    void resetReplyPackage(const INTER_ST::ThirdGenerationCommRequest_Data& request);
    std::shared_ptr<INTER_ST::ThirdGenerationCommResponse_Data> replyPackage() const;
    std::string getProtocolTag() const;

    // Device reports received outside a link: cuts buffer (emptied) into reports and
    // appends one record per piece, good pieces first.
    void analyze_DeviceReportData(std::string& buffer, std::vector<ST_DeviceAutoReportResponseInfo>& reports);
    // Cuts buffer (emptied) at the report head of items[0]: a piece is a whole frame
    // with its checksum (good) or, when the frame at a head is cut off or fails its
    // checksum, the bytes up to the next head (bad).
    void upPackageListWithoutLabelMatching(std::string& buffer, const std::vector<ST_MSGToHardDriverMatchOne>& items,
                                           std::vector<std::string>& goodPieces, std::vector<std::string>& badPieces);
    void getDeviceReportDataToProtoResponse(const std::string& piece, unsigned char ack,
                                            ST_DeviceAutoReportResponseInfo& info);
    void getThirdGenerationCommResponseData(const std::string& frame, unsigned char& ack,
                                            const std::shared_ptr<INTER_ST::ThirdGenerationCommResponse_Data>& record);
    void getResponseDataFromDeviceReport(const std::string& piece, unsigned char ack,
                                         const std::shared_ptr<std::string>& answer);

protected:
    // Largest data bytes per frame as the frame can carry it: 0 would divide by zero
    // and more than the 16-bit length field would give lengths that do not match.
    static std::uint64_t clampMaxPerFrame(std::uint64_t maxPerFrame, std::uint64_t headerBytes);
    // The fixed fields of a frame of at least 20 bytes: heads AA 55, then bytes 2..17.
    static void fillFixedFields(const std::string& frame, INTER_ST::ThirdGenerationCommResponse_Data& record);
    static std::uint32_t registerAddressOf(const INTER_ST::ThirdGenerationCommRequest_Data& request);
    // Fills bytes 0..15 of a request frame and returns the frame of totalLength bytes.
    std::string makeRequestFrame(const INTER_ST::ThirdGenerationCommRequest_Data& request,
                                 std::uint32_t registerAddress, std::size_t totalLength);
    static void fillMatchFrame(ST_MSGToHardDriver& frame, const std::string& tag, std::string bytes,
                               std::vector<ST_MSGToHardDriverMatchOne> items);
    // Compares the match items of a reply (all but the last): item 0 must be the head
    // bytes at its position, item 1 the label at its position. Returns the count of
    // items that fit, or -1 when the label differs and labelMismatchStops is set.
    int countMatchingItems(const std::string& package, const std::vector<ST_MSGToHardDriverMatchOne>& items,
                           bool labelMismatchStops) const;

    // Output of a local file read: opened (and emptied) by the first data of the
    // request, closed when the request is complete or the next request starts.
    void writeToOutputFile(const std::string& bytes);
    void closeOutputFile();
    // Makes a picture from the collected bytes of a picture read and saves it.
    void saveCollectedImage();
    // Clears what a request leaves behind (file stream, collected picture bytes).
    void resetTransferState();
    // Reads a whole local file; false when it cannot be opened.
    static bool readWholeFile(const std::string& path, std::string& bytes);

    std::string m_strProtoTag;
    std::shared_ptr<INTER_ST::ThirdGenerationCommResponse_Data> m_replyPackage;
    std::uint8_t m_label = 0;

    std::string m_strFilePath;
    int m_nImageFormat = 0;
    bool m_bIsRequestLocalDevice = true;
    std::ofstream m_fileStream;
    bool m_bOutputFileStarted = false;
    QByteArray m_imageData;
};
