// The least that a program can do to show our pictures: SDL on OpenGL decodes one, and the next at each click.

#include <SDL.h>
#include <SDL_image.h>

int main(int argumentCount, char** arguments) {
    if (argumentCount < 2 || SDL_Init(SDL_INIT_VIDEO) != 0)
        return EXIT_FAILURE;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Window* window = SDL_CreateWindow("floor", 0, 0, 1280, 720, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);

    for (int shown = 0;; ++shown) {
        SDL_Texture* picture = IMG_LoadTexture(renderer, arguments[1 + shown % (argumentCount - 1)]);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        SDL_DestroyTexture(picture);

        SDL_Event event;
        do {
            if (SDL_WaitEvent(&event) == 0 || event.type == SDL_QUIT)
                return EXIT_SUCCESS;
        } while (event.type != SDL_MOUSEBUTTONDOWN);
    }
}
