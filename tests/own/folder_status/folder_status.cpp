// Ends at once with the number written in status.txt of the folder it runs in
// (100 when it cannot read one): what ./run passes back, from where it starts it.
#include <windows.h>

#include <stdio.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    int status = 100;
    FILE* file = fopen("status.txt", "r");
    if (file) {
        if (fscanf(file, "%d", &status) != 1) status = 101;
        fclose(file);
    }
    return status;
}
