#include "pemoserverprotoanalyze/protobase.h"

#include "pemoserverprotoanalyze/protoframe.h"

#include <pemologger/pemospdlog.h>

#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

using ProtoFrame::byteAt;

ProtoBase::ProtoBase(const std::string& protoTag)
    : m_strProtoTag(protoTag)
    , m_replyPackage(std::make_shared<INTER_ST::ThirdGenerationCommResponse_Data>())
{
}

ProtoBase::~ProtoBase() = default;

bool ProtoBase::reviseOk(const std::string& buffer, int index, std::uint64_t length) const
{
    if (index < 0 || length < 4 || static_cast<std::uint64_t>(index) + length > buffer.size()) {
        PEMO_LOG(3, "Checkout error!: len:%llu,ay.size:%d", static_cast<unsigned long long>(length),
                 static_cast<int>(buffer.size()));
        return false;
    }
    const auto start = static_cast<std::size_t>(index);
    const auto size = static_cast<std::size_t>(length);
    const std::uint32_t sum = ProtoFrame::checksumSum(buffer, start + 2, start + size - 2);
    const std::uint16_t received = ProtoFrame::readLe16(buffer, start + size - 2);
    PEMO_LOG(1, "cacl checkout[%d], from checkout[%d].", static_cast<int>(sum & 0xFFFF), static_cast<int>(received));
    if (static_cast<std::uint16_t>(sum & 0xFFFF) == received)
        return true;
    if (index == 0)
        PEMO_LOG(3, "Checkout error!: len:%llu,ay.size:%d", static_cast<unsigned long long>(length),
                 static_cast<int>(buffer.size()));
    return false;
}

void ProtoBase::getFullResPackages(const std::string& buffer, std::vector<std::string>& packages, int& offset) const
{
    packages.clear();
    if (buffer.size() < ProtoFrame::kFrameOverhead) {
        PEMO_LOG(3, "Response data length is lower than 3rd proto.");
        return;
    }
    std::vector<ProtoFrame::FrameSpan> spans;
    const std::size_t from = offset > 0 ? static_cast<std::size_t>(offset) : 0;
    const ProtoFrame::CutResult cut = ProtoFrame::cutFrames(buffer, from, spans);
    for (const auto& span : spans) {
        packages.emplace_back(buffer, span.offset, span.length);
        PEMO_LOG(0, "-package data length: %d  offset : %d ", static_cast<int>(span.length),
                 static_cast<int>(span.offset + span.length));
    }
    if (cut.stop == ProtoFrame::CutStop::NoHead)
        PEMO_LOG(3, "Can't find head index 0x55AA or 0xAA55 ");
    else if (cut.stop == ProtoFrame::CutStop::Incomplete)
        PEMO_LOG(3, "-buffer length: %d ", static_cast<int>(buffer.size()));
    offset = static_cast<int>(cut.next);
}

bool ProtoBase::findPackageList(const std::string& buffer, const std::vector<ST_MSGToHardDriverMatchOne>& /*items*/,
                                int& offset, std::vector<std::string>& packages) const
{
    getFullResPackages(buffer, packages, offset);
    const bool found = !packages.empty();
    PEMO_LOG(0, "findPackageList,bRet:%d-strPackageVec.size:%d", found ? 1 : 0, static_cast<int>(packages.size()));
    return found;
}

QByteArray ProtoBase::getImageDataByte(const std::string& filePath, int imageFormat) const
{
    QImage image;
    if (!image.load(QString::fromStdString(filePath))) {
        PEMO_LOG(3, " Load image file error!!! filepath : %s", filePath.c_str());
        return {};
    }
    if (imageFormat <= QImage::Format_Invalid || imageFormat >= QImage::NImageFormats)
        return {};
    const QImage converted = image.convertToFormat(static_cast<QImage::Format>(imageFormat));
    if (converted.isNull())
        return {};
    // Rows are sent without the padding that aligns them in the image buffer.
    const int rowBytes = (converted.width() * converted.depth() + 7) / 8;
    QByteArray bytes;
    bytes.reserve(rowBytes * converted.height());
    for (int y = 0; y < converted.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(converted.constScanLine(y)), rowBytes);
    return bytes;
}

void ProtoBase::calcChecksum(const std::string& data, int start, int count, int& sum) const
{
    const std::size_t begin = start > 0 ? std::min<std::size_t>(static_cast<std::size_t>(start), data.size()) : 0;
    const std::size_t end = count > 0 ? std::min(data.size(), begin + static_cast<std::size_t>(count)) : begin;
    sum = static_cast<int>(ProtoFrame::checksumSum(data, begin, end));
}

int ProtoBase::findHeadIndex(const std::string& data, int position) const
{
    if (position < 0)
        return -1;
    return ProtoFrame::isHeadAt(data, static_cast<std::size_t>(position)) ? position : -1;
}

void ProtoBase::hexStringToBytes(const std::string& text, std::string& bytes) const
{
    bytes = ProtoFrame::hexToBytes(text);
}

void ProtoBase::resetReplyPackage(const INTER_ST::ThirdGenerationCommRequest_Data& request)
{
    auto reply = std::make_shared<INTER_ST::ThirdGenerationCommResponse_Data>();
    reply->headByte1 = 0xAA;
    reply->headByte2 = 0x55;
    reply->sourceAddress = request.destinationAddress;
    reply->destinationAddress = request.sourceAddress;
    reply->deviceType = request.deviceType;
    reply->code = request.code;
    reply->portAddress = request.portAddress;
    reply->reserved = request.reserved;
    reply->boardAddress = request.boardAddress;
    reply->registerUnitAddress = request.registerUnitAddress;
    reply->validDataLength = 0;
    m_replyPackage = reply;
}

std::shared_ptr<INTER_ST::ThirdGenerationCommResponse_Data> ProtoBase::replyPackage() const
{
    return m_replyPackage;
}

std::string ProtoBase::getProtocolTag() const
{
    return m_strProtoTag;
}

void ProtoBase::analyze_DeviceReportData(std::string& buffer, std::vector<ST_DeviceAutoReportResponseInfo>& reports)
{
    PEMO_LOG(0, "-----analyze_DeviceReportData ,analyze start ...");
    std::vector<ST_MSGToHardDriverMatchOne> items(1);
    items[0].key = "55AA";
    items[0].position = 0;
    std::vector<std::string> good;
    std::vector<std::string> bad;
    upPackageListWithoutLabelMatching(buffer, items, good, bad);
    for (std::size_t i = 0; i < good.size(); ++i) {
        PEMO_LOG(0, "-----analyze_DeviceReportData ,analyze strprotoOKPackageLst[%d] .", static_cast<int>(i));
        ST_DeviceAutoReportResponseInfo info;
        getDeviceReportDataToProtoResponse(good[i], 255, info);
        reports.push_back(std::move(info));
    }
    for (std::size_t i = 0; i < bad.size(); ++i) {
        PEMO_LOG(0, "-----analyze_DeviceReportData ,analyze strprotoFailedPackageLst[%d] .", static_cast<int>(i));
        // A piece that is not a whole, checked report is parsed for the log and the
        // caller's information but neither acknowledged nor marked usable.
        ST_DeviceAutoReportResponseInfo info;
        info.pResponseData = std::make_shared<INTER_ST::ThirdGenerationCommResponse_Data>();
        unsigned char ack = 255;
        getThirdGenerationCommResponseData(bad[i], ack, info.pResponseData);
        info.nAck = 255;
        reports.push_back(std::move(info));
    }
}

void ProtoBase::upPackageListWithoutLabelMatching(std::string& buffer,
                                                  const std::vector<ST_MSGToHardDriverMatchOne>& items,
                                                  std::vector<std::string>& goodPieces,
                                                  std::vector<std::string>& badPieces)
{
    PEMO_LOG(0, "-----analyze_DeviceReportData ,upPackageListWithoutLabelMatching start ...");
    std::string head;
    if (!items.empty())
        hexStringToBytes(items[0].key, head);
    if (head.empty())
        head = "\x55\xAA";
    auto nextHead = [&](std::size_t from) { return buffer.find(head, from); };

    std::size_t position = nextHead(0);
    if (position == std::string::npos && !buffer.empty())
        badPieces.push_back(buffer);
    while (position != std::string::npos) {
        const std::size_t left = buffer.size() - position;
        if (left >= ProtoFrame::kFrameOverhead) {
            const std::size_t length = ProtoFrame::readLe16(buffer, position + ProtoFrame::kLengthOffset)
                                     + ProtoFrame::kFrameOverhead;
            // A report is cut by its own length; bytes inside it that look like a
            // head do not split it.
            if (length <= left && ProtoFrame::checksumFits(buffer, position, length)) {
                goodPieces.emplace_back(buffer, position, length);
                position = nextHead(position + length);
                continue;
            }
        }
        // Cut off or corrupted: resynchronise at the next head.
        const std::size_t next = nextHead(position + head.size());
        badPieces.emplace_back(buffer, position, next == std::string::npos ? std::string::npos : next - position);
        position = next;
    }
    buffer.clear();
    PEMO_LOG(0, "-----analyze_DeviceReportData ,upPackageListWithoutLabelMatching end ...");
}

void ProtoBase::getDeviceReportDataToProtoResponse(const std::string& piece, unsigned char ack,
                                                   ST_DeviceAutoReportResponseInfo& info)
{
    auto record = std::make_shared<INTER_ST::ThirdGenerationCommResponse_Data>();
    getThirdGenerationCommResponseData(piece, ack, record);
    auto answer = std::make_shared<std::string>();
    getResponseDataFromDeviceReport(piece, ack, answer);
    info.pResponseData = record;
    info.pAckFrame = answer;
    info.nAck = ack;
    info.bNeedAck = true;
    PEMO_LOG(0, "convertDeviceReportDataToProtoResponse end. ");
}

void ProtoBase::getThirdGenerationCommResponseData(
    const std::string& frame, unsigned char& ack, const std::shared_ptr<INTER_ST::ThirdGenerationCommResponse_Data>& record)
{
    if (!record)
        return;
    if (frame.size() < ProtoFrame::kFrameOverhead) {
        PEMO_LOG(3, " invalid package , size is [%d] ", static_cast<int>(frame.size()));
        return;
    }
    fillFixedFields(frame, *record);
    ack = record->ack;
    if (record->code == OPERATION_CODE_READ) {
        // Data bytes stop before the checksum, whatever the length field says.
        const std::size_t available = frame.size() - ProtoFrame::kFrameOverhead;
        const std::size_t count = std::min<std::size_t>(record->validDataLength, available);
        ProtoFrame::appendBytes(record->data, frame, ProtoFrame::kDataOffset, count);
    } else if (record->code == OPERATION_CODE_WRITE) {
        PEMO_LOG(3, "unknown write package has no data! protoBuffer[10] code :%d ", 1);
    } else {
        PEMO_LOG(3, "unknown em_OperationCodeType :%d ", static_cast<int>(record->code));
    }
}

void ProtoBase::getResponseDataFromDeviceReport(const std::string& piece, unsigned char ack,
                                                const std::shared_ptr<std::string>& answer)
{
    if (piece.size() < ProtoFrame::kFrameOverhead)
        PEMO_LOG(3, " invalid package , size is [%d] ", static_cast<int>(piece.size()));
    if (answer)
        *answer = ProtoFrame::buildReportAck(piece, ack);
}

void ProtoBase::fillFixedFields(const std::string& frame, INTER_ST::ThirdGenerationCommResponse_Data& record)
{
    record.headByte1 = 0xAA;
    record.headByte2 = 0x55;
    record.ack = byteAt(frame, 2);
    record.label = byteAt(frame, 3);
    record.sourceAddress = byteAt(frame, 4);
    record.destinationAddress = byteAt(frame, 5);
    record.deviceType = byteAt(frame, 6);
    record.portAddress = byteAt(frame, 7);
    record.boardAddress.assign(frame.begin() + 8, frame.begin() + 10);
    record.code = byteAt(frame, 10);
    record.reserved = byteAt(frame, 11);
    record.registerUnitAddress.assign(frame.begin() + 12, frame.begin() + 16);
    record.validDataLength = ProtoFrame::readLe16(frame, ProtoFrame::kLengthOffset);
}

std::uint64_t ProtoBase::clampMaxPerFrame(std::uint64_t maxPerFrame, std::uint64_t headerBytes)
{
    const std::uint64_t limit = ProtoFrame::kMaxDataLength > headerBytes ? ProtoFrame::kMaxDataLength - headerBytes : 1;
    return std::min<std::uint64_t>(std::max<std::uint64_t>(maxPerFrame, 1), limit);
}

std::uint32_t ProtoBase::registerAddressOf(const INTER_ST::ThirdGenerationCommRequest_Data& request)
{
    std::uint32_t address = 0;
    for (std::size_t i = 0; i < 4 && i < request.registerUnitAddress.size(); ++i)
        address |= static_cast<std::uint32_t>(request.registerUnitAddress[i]) << (8 * i);
    return address;
}

std::string ProtoBase::makeRequestFrame(const INTER_ST::ThirdGenerationCommRequest_Data& request,
                                        std::uint32_t registerAddress, std::size_t totalLength)
{
    ++m_label;
    std::string frame(totalLength, '\0');
    frame[0] = static_cast<char>(0x55);
    frame[1] = static_cast<char>(0xAA);
    frame[2] = 0;
    frame[3] = static_cast<char>(m_label);
    frame[4] = static_cast<char>(request.sourceAddress);
    frame[5] = static_cast<char>(request.destinationAddress);
    frame[6] = static_cast<char>(request.deviceType);
    frame[7] = static_cast<char>(request.portAddress);
    frame[8] = static_cast<char>(request.boardAddress.size() > 0 ? request.boardAddress[0] : 0);
    frame[9] = static_cast<char>(request.boardAddress.size() > 1 ? request.boardAddress[1] : 0);
    frame[10] = static_cast<char>(request.code);
    frame[11] = static_cast<char>(request.reserved);
    ProtoFrame::writeLe32(frame, 12, registerAddress);
    const unsigned board = (request.boardAddress.size() > 0 ? request.boardAddress[0] : 0)
                         + (request.boardAddress.size() > 1 ? request.boardAddress[1] : 0) * 256u;
    PEMO_LOG(0, "label[%d], datagramLength[%d], addrscr[0x%0x], scanBoardAddr[0x%0x], readWriteCode[%d], device type[%d].",
             static_cast<int>(m_label), static_cast<int>(totalLength), registerAddress, board,
             static_cast<int>(request.code), static_cast<int>(request.deviceType));
    return frame;
}

void ProtoBase::fillMatchFrame(ST_MSGToHardDriver& frame, const std::string& tag, std::string bytes,
                               std::vector<ST_MSGToHardDriverMatchOne> items)
{
    frame.tag = tag;
    frame.items = std::move(items);
    frame.data = std::make_shared<std::string>(std::move(bytes));
}

int ProtoBase::countMatchingItems(const std::string& package, const std::vector<ST_MSGToHardDriverMatchOne>& items,
                                  bool labelMismatchStops) const
{
    int count = 0;
    for (std::size_t i = 0; i + 1 < items.size() && i < 2; ++i) {
        const auto& item = items[i];
        if (i == 0) {
            std::string key;
            hexStringToBytes(item.key, key);
            // The head must stand exactly at its position, not merely somewhere after it.
            const bool found = item.position >= 0 && !key.empty()
                            && static_cast<std::size_t>(item.position) + key.size() <= package.size()
                            && package.compare(static_cast<std::size_t>(item.position), key.size(), key) == 0;
            if (found)
                ++count;
            else
                PEMO_LOG(2, "rawDatagramBuf,byteKey,posWanted:%d", item.position);
            continue;
        }
        const int label = std::atoi(item.key.c_str());
        const int actual = package.size() > 3 ? byteAt(package, 3) : -1;
        PEMO_LOG(0, "label[%d], (unsigned char)rawDatagramBuf3[%d].", label, actual);
        if (label == actual) {
            ++count;
        } else {
            PEMO_LOG(3, "label != (unsigned char)rawDatagramBuf[3]");
            if (labelMismatchStops)
                return -1;
        }
    }
    return count;
}

void ProtoBase::writeToOutputFile(const std::string& bytes)
{
    if (!m_fileStream.is_open()) {
        // The first data of a request starts the file afresh; later replies append.
        const auto mode = std::ios::out | std::ios::binary | (m_bOutputFileStarted ? std::ios::app : std::ios::trunc);
        m_fileStream.open(m_strFilePath, mode);
        if (!m_fileStream.is_open()) {
            PEMO_LOG(3, "filepath:[%s] open failed ...", m_strFilePath.c_str());
            return;
        }
        m_bOutputFileStarted = true;
    }
    if (!bytes.empty())
        m_fileStream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void ProtoBase::closeOutputFile()
{
    if (m_fileStream.is_open()) {
        m_fileStream.flush();
        m_fileStream.close();
    }
    m_fileStream.clear();
}

void ProtoBase::saveCollectedImage()
{
    // The device sends the picture as an encoded image file; the request carries no
    // width or height that would describe raw pixels.
    QImage image = QImage::fromData(m_imageData);
    bool saved = false;
    if (!image.isNull()) {
        if (m_nImageFormat > QImage::Format_Invalid && m_nImageFormat < QImage::NImageFormats)
            image = image.convertToFormat(static_cast<QImage::Format>(m_nImageFormat));
        saved = !image.isNull() && image.save(QString::fromStdString(m_strFilePath));
    }
    if (saved)
        PEMO_LOG(1, "filepath:[%s] successful saved ...", m_strFilePath.c_str());
    else
        PEMO_LOG(3, "filepath:[%s] save failed ...", m_strFilePath.c_str());
    m_imageData.clear();
}

void ProtoBase::resetTransferState()
{
    closeOutputFile();
    m_bOutputFileStarted = false;
    m_imageData.clear();
}

bool ProtoBase::readWholeFile(const std::string& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::in | std::ios::binary);
    if (!in.is_open()) {
        PEMO_LOG(3, "open file failed , file path is [%s]. exception code :  %d ", path.c_str(),
                 static_cast<int>(in.rdstate()));
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}
