#pragma once

// Log texts of the requests that the request distribution writes.

#include <pemoservercore/inter_st_requests.h>

#include <string>

std::string frameDataText(const INTER_ST::ThirdGenerationCommRequest_Data& data);
std::string dataRequestText(const INTER_ST::ProtolData_Request& request);
std::string specialRequestText(const INTER_ST::SpecialProtolDataStartOrEnd_Request& request);
