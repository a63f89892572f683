/*
 * Plays effects and music through SDL2_mixer. Opening yields one shared session that holds the
 * library open; the backend and each clip it decodes keep a reference, so the mixer closes after
 * the last of them is gone. Decoding turns bytes into a clip with its length, and starting a play
 * takes the mixer's own object back out of that clip. Mixer state is global to the process and
 * addressed by channel number, so a channel is halted before the chunk it may be playing is
 * released.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace engine {

namespace {

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

struct MusicDeleter {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using MusicPtr = std::unique_ptr<Mix_Music, MusicDeleter>;

// Expects 0 to 1: with MIX_MAX_VOLUME at 128, 0.5 becomes 64 and 0.3 becomes 38.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// Cuts off fractions, so a fade under one millisecond becomes 0, which the callers treat as no
// fade. Negative durations also give 0, and very long ones stop at INT_MAX.
int Milliseconds(Duration d) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
    return static_cast<int>(std::clamp<long long>(ms, 0, INT_MAX));
}

// The open mixer: SDL's audio subsystem, the decoders and the output device, taken down in
// reverse. Shared by the backend and every clip it decoded, so no chunk or stream is ever
// freed after the mixer has closed.
class MixerSession {
    struct Key {};

  public:
    // Only Open makes sessions.
    explicit MixerSession(Key) {}

    static std::shared_ptr<MixerSession> Open(const AudioSettings& settings, std::string& error) {
        // The flags are set step by step. An early return destroys the session, and its destructor
        // then undoes only the steps that were reached.
        auto session = std::make_shared<MixerSession>(Key{});
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
            return nullptr;
        }
        session->sdlAudio_ = true;
        int frequency = 0;
        Uint16 format = 0;
        int channels = 0;
        // A non-zero answer means the mixer is already open. Opening it again would share its
        // channels, and halting them all on teardown would cut off the other user's sounds.
        if (Mix_QuerySpec(&frequency, &format, &channels) != 0) {
            error = "another mixer device of this process is open";
            return nullptr;
        }
        Mix_Init(MIX_INIT_OGG);
        session->decoders_ = true;
        if (Mix_OpenAudio(settings.sampleRate, MIX_DEFAULT_FORMAT, 2, settings.bufferFrames) != 0) {
            error = Mix_GetError();
            return nullptr;
        }
        session->output_ = true;
        // The device may have opened with another rate or channel count than was asked for, so
        // lengths and offsets are computed from what it really uses.
        Mix_QuerySpec(&frequency, &format, &channels);
        session->frequency_ = frequency;
        session->frameBytes_ = SDL_AUDIO_BITSIZE(format) / 8 * channels;
        session->channels_ = Mix_AllocateChannels(settings.maxChannels);
        return session;
    }

    ~MixerSession() {
        if (output_) {
            Mix_HaltChannel(-1);
            Mix_HaltMusic();
            Mix_CloseAudio();
        }
        if (decoders_) Mix_Quit();
        if (sdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    MixerSession(const MixerSession&) = delete;
    MixerSession& operator=(const MixerSession&) = delete;

    int Frequency() const { return frequency_; }
    int FrameBytes() const { return frameBytes_; }
    int Channels() const { return channels_; }

  private:
    bool sdlAudio_ = false;
    bool decoders_ = false;
    bool output_ = false;
    int frequency_ = 0;
    int frameBytes_ = 0;
    int channels_ = 0;
};

// Members are destroyed in reverse order, so the chunk is freed while the session still holds the
// mixer open. Keep the session declared first.
struct MixerEffect final : BackendClip {
    std::shared_ptr<MixerSession> session;
    ChunkPtr chunk;
};

struct MixerMusic final : BackendClip {
    std::shared_ptr<MixerSession> session;
    // The stream reads from these bytes while it plays.
    std::vector<std::byte> bytes;
    // Declared last so that it is freed first, before the bytes it reads and the session it needs.
    MusicPtr music;
};

class MixerAudioBackend final : public IAudioBackend {
  public:
    explicit MixerAudioBackend(std::shared_ptr<MixerSession> session)
        : session_(std::move(session)), offsetChunks_(session_->Channels()) {}

    // Clips can outlive the backend and keep the session open, so playback has to be stopped here.
    // It must also end before the offset chunks are freed.
    ~MixerAudioBackend() override {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }

    std::string_view Name() const override { return "mixer"; }
    bool IsSilent() const override { return false; }
    int ChannelCount() const override { return session_->Channels(); }

    DecodeResult DecodeEffect(std::span<const std::byte> bytes) override {
        DecodeResult result;
        auto effect = std::make_shared<MixerEffect>();
        effect->session = session_;
        SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        effect->chunk.reset(source ? Mix_LoadWAV_RW(source, 1) : nullptr);
        if (!effect->chunk) {
            result.error = Mix_GetError();
            return result;
        }
        // Loading has already converted the samples to the output format, so the output's frame
        // size and rate apply: 176400 bytes at 4 bytes a frame and 44100 Hz are one second.
        const auto frames = effect->chunk->alen / session_->FrameBytes();
        const auto length =
            Duration(static_cast<Duration::rep>(frames) * 1'000'000'000LL / session_->Frequency());
        result.audio = DecodedAudio{std::move(effect), length};
        return result;
    }

    DecodeResult DecodeMusic(std::vector<std::byte> bytes) override {
        DecodeResult result;
        auto track = std::make_shared<MixerMusic>();
        track->session = session_;
        // The source made next only points into these bytes, so they must be in their final place
        // first and stay unchanged while the track lives.
        track->bytes = std::move(bytes);
        SDL_RWops* source =
            SDL_RWFromConstMem(track->bytes.data(), static_cast<int>(track->bytes.size()));
        track->music.reset(source ? Mix_LoadMUS_RW(source, 1) : nullptr);
        if (!track->music) {
            result.error = Mix_GetError();
            return result;
        }
        // A negative answer means the length is unknown. It is reported as the longest possible
        // duration, since zero would look like an empty track.
        const double seconds = Mix_MusicDuration(track->music.get());
        const Duration length =
            seconds >= 0 ? Duration(static_cast<Duration::rep>(std::llround(seconds * 1e9)))
                         : Duration::max();
        result.audio = DecodedAudio{std::move(track), length};
        return result;
    }

    bool StartVoice(int channel, const BackendClip& clip, const VoiceStart& start) override {
        // The channel may still be playing its old offset chunk, so it is halted before that chunk
        // is freed.
        Mix_HaltChannel(channel);
        auto& offsetChunk = offsetChunks_.at(channel);
        offsetChunk.reset();
        // A clip of another backend makes this cast throw std::bad_cast.
        Mix_Chunk* chunk = dynamic_cast<const MixerEffect&>(clip).chunk.get();
        if (start.startAt > Duration::zero()) {
            // The mixer has no seek for chunks: play a chunk that views the tail of the
            // decoded samples (it does not own them; the playing clip keeps them alive).
            const auto frames = start.startAt.count() * session_->Frequency() / 1'000'000'000LL;
            // Counting in whole frames keeps the cut on a frame boundary: 0.5 s at 44100 Hz is
            // 22050 frames, or 88200 bytes at 4 bytes a frame. An offset at or past the end starts
            // nothing and leaves the channel free.
            const auto skip = static_cast<Uint32>(frames) * session_->FrameBytes();
            if (skip >= chunk->alen) return false;
            offsetChunk.reset(Mix_QuickLoad_RAW(chunk->abuf + skip, chunk->alen - skip));
            if (!offsetChunk) return false;
            chunk = offsetChunk.get();
        }
        // Set before playing so that the first samples already have this volume.
        Mix_Volume(channel, MixerVolume(start.volume));
        return Mix_PlayChannel(channel, chunk, start.loop ? -1 : 0) == channel;
    }

    // A paused channel is not mixed, so a fade on it would stand still and the voice would stay
    // active until resumed. It is halted at once instead.
    void StopVoice(int channel, Duration fadeOut) override {
        if (fadeOut > Duration::zero() && Mix_Paused(channel) == 0 && Milliseconds(fadeOut) > 0)
            Mix_FadeOutChannel(channel, Milliseconds(fadeOut));
        else
            Mix_HaltChannel(channel);
    }
    void PauseVoice(int channel) override { Mix_Pause(channel); }
    void ResumeVoice(int channel) override { Mix_Resume(channel); }
    void SetVoiceVolume(int channel, float volume) override {
        Mix_Volume(channel, MixerVolume(volume));
    }
    // Mix_Playing also counts paused channels, and fading ones until their fade is over.
    bool IsVoiceActive(int channel) const override { return Mix_Playing(channel) != 0; }

    bool StartMusic(const BackendClip& track, const MusicParams& params) override {
        // Starting over a fading track would block until its fade ends.
        Mix_HaltMusic();
        Mix_Music* music = dynamic_cast<const MixerMusic&>(track).music.get();
        // A fade-in rises to this volume, so it is set before the start.
        Mix_VolumeMusic(MixerVolume(params.volume));
        const int loops = params.loop ? -1 : 0;
        const int fadeMs = Milliseconds(params.fadeIn);
        return (fadeMs > 0 ? Mix_FadeInMusic(music, loops, fadeMs) : Mix_PlayMusic(music, loops)) ==
               0;
    }
    void StopMusic(Duration fadeOut) override {
        if (Milliseconds(fadeOut) > 0 && Mix_PausedMusic() == 0)
            Mix_FadeOutMusic(Milliseconds(fadeOut));
        else
            Mix_HaltMusic();
    }
    void PauseMusic() override { Mix_PauseMusic(); }
    void ResumeMusic() override { Mix_ResumeMusic(); }
    void SetMusicVolume(float volume) override { Mix_VolumeMusic(MixerVolume(volume)); }
    bool IsMusicActive() const override { return Mix_PlayingMusic() != 0; }

    void Advance(Duration) override {}

  private:
    std::shared_ptr<MixerSession> session_;
    // One slot per channel, since the mixer goes on reading a tail chunk after StartVoice returns.
    // Declared after the session, so the slots are freed while the mixer is still open.
    std::vector<ChunkPtr> offsetChunks_;
};

}  // namespace

std::unique_ptr<IAudioBackend> OpenMixerBackend(const AudioSettings& settings, std::string& error) {
    auto session = MixerSession::Open(settings, error);
    if (!session) return nullptr;
    return std::make_unique<MixerAudioBackend>(std::move(session));
}

}  // namespace engine
