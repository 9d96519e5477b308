#include "pemoserverclientconn/iclientrequestdistributor.h"

IClientRequestDistributor::~IClientRequestDistributor() = default;
