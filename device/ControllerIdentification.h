// Identifying the controller behind a path the protocol object has open
// (register 0xBA must hold 0x6D, register 0xBB the controller type's
// value), cut into single read attempts so that a window can run it from
// its timer and keep painting while a mouse does not answer.
//
// Each register is confirmed by two reads that agree (a pass); each read
// keeps the exchange's retry rule: up to 20 attempts with a 120 ms pause
// after a failed one. What is bounded is the number of failed passes over
// the whole identification: a mouse that never answers costs two failed
// reads, under 10 s, where twenty passes of each register cost minutes.
#pragma once

#include "device/IcGM06Vx.h"
#include "platform/Clock.h"

class CControllerIdentification {
 public:
  enum class State { Pending, Identified, Failed };
  static constexpr int kFailedPasses = 2;

  // Identifies what `protocol` has open as its selected controller type; a
  // type 0 identifies at once, a type without an identification value
  // fails at once. `protocol` must outlive the object.
  explicit CControllerIdentification(CIcGM06Vx& protocol);

  // One read attempt; while Pending, call again after PauseBeforeNext().
  State Step();
  State Current() const { return state_; }
  // What the retry rule asks for before the next attempt: a pause after a
  // failed attempt, none after a successful one.
  Clock::Duration PauseBeforeNext() const { return pause_; }

 private:
  void ReadSucceeded(int value);
  void ReadFailed();
  void PassFailed();

  CIcGM06Vx* protocol_;
  State state_ = State::Pending;
  int address_;
  int expected_ = 0;
  int attempt_ = 0;
  bool secondRead_ = false;
  int firstValue_ = 0;
  int failedPasses_ = 0;
  Clock::Duration pause_{0};
};
