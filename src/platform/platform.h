#pragma once

namespace platform {

class Audio;
class Clock;
class Device;
class Dialogs;
class GameNetwork;
class Log;
class NativeEvents;
class Outside;
class Screen;
class Stage;
class Timers;
class Web;
class Worker;

/// All that the game gets from the machine, be it a window or a test. Whoever wires the game up hands each feature
/// the few of these that it uses.
struct Platform {
    Log& log;
    Timers& timers;
    Clock& clock;
    Stage& stage;
    Dialogs& dialogs;
    Audio& audio;
    Device& device;
    Outside& outside;
    Screen& screen;
    Web& web;
    Worker& worker;
    GameNetwork& gameNetwork;
    NativeEvents& nativeEvents;
};

} // namespace platform
