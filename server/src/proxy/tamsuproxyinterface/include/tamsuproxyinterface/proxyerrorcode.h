#pragma once

// Last error of the device-server client.
enum enum_ProxyErrorCode {
    PROXY_SUCCESS = 4000,
    PROXY_SERVER_NOT_CONNECTED = 4001,
    PROXY_SEND_FAILED = 4002,
    PROXY_SERVER_NETCARD_LIST_EMPTY = 4003,
    PROXY_GET_CONNECTION_FAILED = 4004,
    PROXY_SERVER_NOT_RUNNING = 4005,
    PROXY_SERVER_VERSION_INVALID = 4006,
    PROXY_REGISTER_TIMEOUT = 4007,
    PROXY_CONNECT_SERVER_FAILED = 4008,
    PROXY_LISTEN_FAILED = 4009,
    PROXY_NO_LISTEN_PORT = 4010,
    PROXY_START_SERVER_FAILED = 4011,
    PROXY_SERVER_PATH_NOT_EXIST = 4012,
    // The server answered the registration with a refusal; the wait ends at once.
    PROXY_REGISTER_REFUSED = 4013,
    // Another program listens on the local server's port, so the server started here
    // cannot; the client does not speak to that program.
    PROXY_SERVER_PORT_TAKEN = 4014,
};
