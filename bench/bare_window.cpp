// The yardstick for start-up and memory: the game's window and renderer, one empty frame, and nothing else.

#include "probe.h"

int main() {
    // Override priority keeps an environment variable from choosing another video driver. The
    // render driver's hint below has normal priority, so the environment can still win there.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_Init(SDL_INIT_VIDEO);
    // SDL uses these attributes when it creates the window and its context, so they have to be set
    // before that.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 768, 1024, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    // Leaves without printing a figure, so a reader waiting for one finds the output empty.
    if (renderer == nullptr) return 1;
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    bench::finishDrawing(renderer);
    bench::reportPeakMemory();
    SDL_Quit();
    return 0;
}
