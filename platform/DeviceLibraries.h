/*
 * Declares one lazily opened library object for each of SDL2, SDL2_ttf, SDL2_image, fontconfig and
 * espeak-ng, then ties every C function listed to the library that holds it. The libraries' real
 * headers come first, since they supply the types and prototypes, and LazyLibrary.h supplies the
 * macro that does the tying. Code that includes this header calls the functions by their own
 * names, as Device.cpp does with SDL_HapticOpen. The lists are kept by hand: a function that is
 * not in them has no binding here.
 */
#pragma once
// The device libraries of the platform's window, sound, font and speech code
// (SDL2, SDL2_ttf, SDL2_image, fontconfig, espeak-ng), opened on first use:
// with the sixty-odd libraries they pull in, loading them at start-up costs
// more than a headless match's set-up, and a headless run needs none of them.
// Included by that code instead of the libraries' own headers; never by game
// code.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <espeak-ng/speak_lib.h>
#include <fontconfig/fontconfig.h>

#include "platform/LazyLibrary.h"

namespace corvana {

// The ABI names of the versions whose headers the game is built with.
inline constinit LazyLibrary gSdlLibrary{"libSDL2-2.0.so.0"};
// With inline, all files that include this header share the same object, so a library has one
// state however many files use it. With constinit, its initial value is a compile-time constant,
// so it is in place before any file's dynamic initialisers run.
inline constinit LazyLibrary gSdlTtfLibrary{"libSDL2_ttf-2.0.so.0"};
inline constinit LazyLibrary gSdlImageLibrary{"libSDL2_image-2.0.so.0"};
inline constinit LazyLibrary gFontconfigLibrary{"libfontconfig.so.1"};
inline constinit LazyLibrary gEspeakLibrary{"libespeak-ng.so.1"};

// Saves naming gSdlLibrary on each line of the long SDL list. It is undefined right after the
// list, so the short name does not leak into the files that include this header.
#define CORVANA_SDL(name) CORVANA_LAZY_FUNCTION(gSdlLibrary, name)
// A call written through one of SDL's macros needs an entry for the function the macro expands to:
// SDL_BlitSurface stands for SDL_UpperBlit, so it is the latter that is listed.
CORVANA_SDL(SDL_CloseAudioDevice)
CORVANA_SDL(SDL_ConvertSurfaceFormat)
CORVANA_SDL(SDL_CreateRGBSurfaceWithFormat)
CORVANA_SDL(SDL_CreateRGBSurfaceWithFormatFrom)
CORVANA_SDL(SDL_CreateRenderer)
CORVANA_SDL(SDL_CreateSoftwareRenderer)
CORVANA_SDL(SDL_CreateTexture)
CORVANA_SDL(SDL_CreateWindow)
CORVANA_SDL(SDL_DestroyRenderer)
CORVANA_SDL(SDL_DestroyTexture)
CORVANA_SDL(SDL_DestroyWindow)
CORVANA_SDL(SDL_FreeSurface)
CORVANA_SDL(SDL_GetError)
CORVANA_SDL(SDL_GetPlatform)
CORVANA_SDL(SDL_GetRendererInfo)
CORVANA_SDL(SDL_GetRendererOutputSize)
CORVANA_SDL(SDL_GetWindowSize)
CORVANA_SDL(SDL_HapticClose)
CORVANA_SDL(SDL_HapticOpen)
CORVANA_SDL(SDL_HapticRumbleInit)
CORVANA_SDL(SDL_HapticRumblePlay)
CORVANA_SDL(SDL_InitSubSystem)
CORVANA_SDL(SDL_LockAudioDevice)
CORVANA_SDL(SDL_LockSurface)
CORVANA_SDL(SDL_NumHaptics)
CORVANA_SDL(SDL_OpenAudioDevice)
CORVANA_SDL(SDL_OpenURL)
CORVANA_SDL(SDL_PauseAudioDevice)
CORVANA_SDL(SDL_PollEvent)
CORVANA_SDL(SDL_QuitSubSystem)
CORVANA_SDL(SDL_RenderClear)
CORVANA_SDL(SDL_RenderCopy)
CORVANA_SDL(SDL_RenderCopyF)
CORVANA_SDL(SDL_RenderFillRectF)
CORVANA_SDL(SDL_RenderGeometry)
CORVANA_SDL(SDL_RenderGetScale)
CORVANA_SDL(SDL_RenderPresent)
CORVANA_SDL(SDL_RenderReadPixels)
CORVANA_SDL(SDL_RenderSetClipRect)
CORVANA_SDL(SDL_RenderSetLogicalSize)
CORVANA_SDL(SDL_RenderTargetSupported)
CORVANA_SDL(SDL_RenderWindowToLogical)
CORVANA_SDL(SDL_SetHint)
CORVANA_SDL(SDL_SetRenderDrawBlendMode)
CORVANA_SDL(SDL_SetRenderDrawColor)
CORVANA_SDL(SDL_SetRenderTarget)
CORVANA_SDL(SDL_SetSurfaceBlendMode)
CORVANA_SDL(SDL_SetTextureAlphaMod)
CORVANA_SDL(SDL_SetTextureBlendMode)
CORVANA_SDL(SDL_SetTextureColorMod)
CORVANA_SDL(SDL_SetTextureScaleMode)
CORVANA_SDL(SDL_SoftStretch)
CORVANA_SDL(SDL_SoftStretchLinear)
CORVANA_SDL(SDL_StartTextInput)
CORVANA_SDL(SDL_StopTextInput)
CORVANA_SDL(SDL_UnlockAudioDevice)
CORVANA_SDL(SDL_UnlockSurface)
CORVANA_SDL(SDL_UpdateTexture)
CORVANA_SDL(SDL_UpperBlit)
CORVANA_SDL(SDL_WasInit)
#undef CORVANA_SDL

CORVANA_LAZY_FUNCTION(gSdlTtfLibrary, TTF_CloseFont)
CORVANA_LAZY_FUNCTION(gSdlTtfLibrary, TTF_FontLineSkip)
CORVANA_LAZY_FUNCTION(gSdlTtfLibrary, TTF_Init)
CORVANA_LAZY_FUNCTION(gSdlTtfLibrary, TTF_MeasureUTF8)
CORVANA_LAZY_FUNCTION(gSdlTtfLibrary, TTF_OpenFont)
CORVANA_LAZY_FUNCTION(gSdlTtfLibrary, TTF_Quit)
CORVANA_LAZY_FUNCTION(gSdlTtfLibrary, TTF_RenderUTF8_Blended)
CORVANA_LAZY_FUNCTION(gSdlTtfLibrary, TTF_SizeUTF8)

CORVANA_LAZY_FUNCTION(gSdlImageLibrary, IMG_Load)
CORVANA_LAZY_FUNCTION(gSdlImageLibrary, IMG_SavePNG)

CORVANA_LAZY_FUNCTION(gFontconfigLibrary, FcConfigDestroy)
CORVANA_LAZY_FUNCTION(gFontconfigLibrary, FcConfigSubstitute)
CORVANA_LAZY_FUNCTION(gFontconfigLibrary, FcDefaultSubstitute)
CORVANA_LAZY_FUNCTION(gFontconfigLibrary, FcFontMatch)
CORVANA_LAZY_FUNCTION(gFontconfigLibrary, FcInitLoadConfigAndFonts)
CORVANA_LAZY_FUNCTION(gFontconfigLibrary, FcPatternAddString)
CORVANA_LAZY_FUNCTION(gFontconfigLibrary, FcPatternCreate)
CORVANA_LAZY_FUNCTION(gFontconfigLibrary, FcPatternDestroy)
CORVANA_LAZY_FUNCTION(gFontconfigLibrary, FcPatternGetString)

CORVANA_LAZY_FUNCTION(gEspeakLibrary, espeak_Initialize)
CORVANA_LAZY_FUNCTION(gEspeakLibrary, espeak_SetParameter)
CORVANA_LAZY_FUNCTION(gEspeakLibrary, espeak_SetSynthCallback)
CORVANA_LAZY_FUNCTION(gEspeakLibrary, espeak_SetVoiceByName)
CORVANA_LAZY_FUNCTION(gEspeakLibrary, espeak_Synth)
CORVANA_LAZY_FUNCTION(gEspeakLibrary, espeak_Terminate)

}  // namespace corvana
