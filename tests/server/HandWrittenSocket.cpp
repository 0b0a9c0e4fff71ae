/*
 * Speaks the client side of WebSocket over a blocking TCP socket to a server on the local machine.
 * The constructor connects and performs the HTTP upgrade, Encode builds masked frames for Send,
 * and Next takes frames apart again. Received bytes gather in in_, which Fill extends and Next
 * consumes, so a frame may arrive in pieces or together with others.
 */
#include "tests/server/HandWrittenSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>

namespace server_tests {

HandWrittenSocket::HandWrittenSocket(int port, int receiveBuffer) {
  fd_ = socket(AF_INET, SOCK_STREAM, 0);
  if (fd_ < 0) return;
  // Has to come before connect, because the window scale TCP may use is settled during the
  // handshake.
  if (receiveBuffer > 0) setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof(receiveBuffer));
  sockaddr_in remote{};
  remote.sin_family = AF_INET;
  remote.sin_port = htons(static_cast<std::uint16_t>(port));
  inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr);
  if (connect(fd_, reinterpret_cast<sockaddr*>(&remote), sizeof(remote)) != 0) return;
  if (!Send("GET /connection/websocket HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n")) {
    return;
  }
  std::size_t end = std::string::npos;
  while ((end = in_.find("\r\n\r\n")) == std::string::npos) {
    if (!Fill(5000)) return;
  }
  upgraded_ = in_.rfind("HTTP/1.1 101", 0) == 0;
  // Only the HTTP header is removed. Frames that arrived in the same read stay in in_ for Next.
  in_.erase(0, end + 4);
}

HandWrittenSocket::~HandWrittenSocket() {
  if (fd_ >= 0) close(fd_);
}

std::string HandWrittenSocket::Encode(int opcode, bool fin, std::string_view payload) {
  std::string frame;
  frame += static_cast<char>((fin ? 0x80 : 0) | opcode);
  if (payload.size() < 126) {
    frame += static_cast<char>(0x80 | payload.size());
  } else if (payload.size() < 65536) {
    // 126 announces a two-byte length, high byte first: 300 bytes give 0x01, 0x2c. The 0x80 beside
    // it is the mask bit.
    frame += static_cast<char>(0x80 | 126);
    frame += static_cast<char>(payload.size() >> 8);
    frame += static_cast<char>(payload.size() & 0xff);
  } else {
    frame += static_cast<char>(0x80 | 127);
    for (int shift = 56; shift >= 0; shift -= 8) frame += static_cast<char>((payload.size() >> shift) & 0xff);
  }
  const char mask[4] = {0x11, 0x22, 0x33, 0x44};
  frame.append(mask, 4);
  for (std::size_t i = 0; i < payload.size(); ++i) frame += static_cast<char>(payload[i] ^ mask[i % 4]);
  return frame;
}

bool HandWrittenSocket::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed connection
    // into an error return instead of a SIGPIPE that would end the process.
    const ssize_t sent = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

bool HandWrittenSocket::Fill(int waitMs) {
  pollfd p{fd_, POLLIN, 0};
  if (poll(&p, 1, waitMs) <= 0) return false;
  char buffer[65536];
  const ssize_t n = recv(fd_, buffer, sizeof(buffer), 0);
  if (n <= 0) return false;
  in_.append(buffer, static_cast<std::size_t>(n));
  return true;
}

std::optional<HandWrittenSocket::Frame> HandWrittenSocket::Next(int waitMs) {
  std::string message;
  int opcode = 0;
  for (;;) {
    // The server's frames come unmasked.
    if (in_.size() >= 2) {
      const auto byte = [this](std::size_t i) { return static_cast<std::uint8_t>(in_[i]); };
      std::size_t header = 2;
      std::uint64_t length = byte(1) & 0x7f;
      if (length == 126) {
        header = 4;
        // While the length bytes are incomplete the length reads as 0, but the size check below
        // still waits for the whole header.
        length = in_.size() >= 4 ? (std::uint64_t{byte(2)} << 8) | byte(3) : 0;
      } else if (length == 127) {
        header = 10;
        length = 0;
        for (std::size_t i = 2; i < 10 && in_.size() >= 10; ++i) length = (length << 8) | byte(i);
      }
      if (in_.size() >= header && in_.size() - header >= length) {
        const bool fin = (byte(0) & 0x80) != 0;
        // A continuation has opcode 0, so the opcode of the frame that began the message is kept:
        // 1 followed by 0 is returned as 1.
        if ((byte(0) & 0x0f) != 0) opcode = byte(0) & 0x0f;
        message += in_.substr(header, length);
        in_.erase(0, header + length);
        if (fin) return Frame{opcode, std::move(message)};
        continue;
      }
    }
    // waitMs applies to each read, not to the whole message.
    if (!Fill(waitMs)) return std::nullopt;
  }
}

std::optional<std::string> HandWrittenSocket::NextText(int waitMs) {
  while (std::optional<Frame> frame = Next(waitMs)) {
    if (frame->opcode == 1 || frame->opcode == 2) return frame->payload;
  }
  return std::nullopt;
}

std::optional<std::string> HandWrittenSocket::Ask(const std::string& request) {
  if (!SendText(request)) return std::nullopt;
  return NextText();
}

bool HandWrittenSocket::ClosedWithin(int waitMs) {
  char buffer[65536];
  for (;;) {
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, waitMs) <= 0) return false;
    // Reads past in_ and throws the data away. An error such as a reset counts as closed too, and
    // the wait starts anew after each arrival.
    if (recv(fd_, buffer, sizeof(buffer), 0) <= 0) return true;
  }
}

}  // namespace server_tests
