#pragma once

// Result codes, request kinds and the records that carry device frames between the
// frame analysers and the transfer engine.

#include <pemoservercore/thirdgenerationcommresponse_data.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Result of every analysing operation; 0 is success, every other value a failure.
// Only the numbers are fixed. 10 has two meanings: a reply checksum failure of the
// extended analyser, and an incomplete frame in the pushed-report check.
enum em_ProtoAnalyze : int {
    PROTO_ANALYZE_OK = 0,
    PROTO_ANALYZE_EMPTY_MATCH_OR_UNKNOWN_TAG = 1,
    PROTO_ANALYZE_NO_DEVICE_DATA = 5,
    PROTO_ANALYZE_SHORT_REQUEST_DATA = 6,
    PROTO_ANALYZE_BAD_OPERATION_CODE = 7,
    PROTO_ANALYZE_SHORT_FRAME = 8,
    PROTO_ANALYZE_KORVO_REPLY_CHECKSUM = 10,
    PROTO_ANALYZE_FRAME_INCOMPLETE = 10,
    PROTO_ANALYZE_REPLY_CHECKSUM = 12,
    PROTO_ANALYZE_BAD_REGISTER_ADDRESS = 13,
    PROTO_ANALYZE_UNKNOWN_REQUEST_TYPE = 15,
    PROTO_ANALYZE_BAD_VALID_LENGTH = 16,
    PROTO_ANALYZE_NOTHING_DONE = 17,
    PROTO_ANALYZE_FEW_MATCH_ITEMS = 18,
    PROTO_ANALYZE_LABEL_MISMATCH = 19,
    PROTO_ANALYZE_KORVO_UNKNOWN_REQUEST_TYPE = 20,
    PROTO_ANALYZE_NEGATIVE_IMAGE_SIZE = 22,
    PROTO_ANALYZE_FILE_OPEN_FAILED = 23,
    PROTO_ANALYZE_NOT_A_REPORT = 25,
    PROTO_ANALYZE_NOT_MATCHED = 255
};

// Kind of a client request, derived by the transfer engine from the message type.
enum em_RequestType : int {
    REQUEST_TYPE_READ_REGISTER = 0,
    REQUEST_TYPE_WRITE_REGISTER = 1,
    REQUEST_TYPE_READ_FILE = 2,
    REQUEST_TYPE_WRITE_FILE = 3,
    REQUEST_TYPE_READ_IMAGE = 4,
    REQUEST_TYPE_WRITE_IMAGE = 5
};

// Code byte (offset 10) of a frame.
enum em_OperationCodeType : int {
    OPERATION_CODE_READ = 0,
    OPERATION_CODE_WRITE = 1
};

// One match rule: the key text expected at a byte offset of the reply.
struct ST_MSGToHardDriverMatchOne
{
    std::string key;
    int position = 0;
};

// What the transfer engine keeps of a sent frame to match its reply.
struct ST_MSGToHardDriverMatch
{
    std::string tag; // protocol tag of the analyser that built the frame
    std::vector<ST_MSGToHardDriverMatchOne> items;
};

// One frame ready for the link.
struct ST_MSGToHardDriver : ST_MSGToHardDriverMatch
{
    std::shared_ptr<std::string> data;
};

// One sub-package to be framed. The two leading words are used by the extended
// protocol only: the frame's sequence number and the number of leading request-data
// bytes copied into the frame as its extended header.
struct ST_RegisterAddrAndValid
{
    std::uint64_t sequenceNumber = 0;
    std::uint64_t headerLength = 0;
    std::uint64_t length = 0;      // read: bytes wanted; write: chunk size
    std::uint32_t registerAddress = 0;
    std::string data;              // write: the bytes behind the fixed header
    int dataCount = 0;             // number of data bytes the frame carries
};

// One analysed device report.
struct ST_DeviceAutoReportResponseInfo
{
    std::shared_ptr<INTER_ST::ThirdGenerationCommResponse_Data> pResponseData;
    // Acknowledgement frame for the device; empty for a piece that is not a whole,
    // checked report (it is never acknowledged).
    std::shared_ptr<std::string> pAckFrame;
    std::string strProtoTag;
    // Byte 2 of a report received outside a link, 0 for a report pushed on a link;
    // 255 for a piece that is not a whole, checked report.
    int nAck = 255;
    // The report asks for its acknowledgement frame to be sent back: a report pushed
    // on a link with code 0x10, or any whole report received outside a link (whose
    // listener applies its own rule).
    bool bNeedAck = false;
};
