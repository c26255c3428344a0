/*<S> Greeting */
#include <stdio.h>

/* Prints a greeting a given number of times. */
static void greet(const char *name, int times)
{
	int i;

	for (i = 0; i < times; i++)
		printf("Hello, %s! (%d of %d)\n", name, i + 1, times);
}

/*PAGE*/
/*<S> Entry */
int main(int argc, char **argv)
{
	if (argc > 1)
		greet(argv[1], 3);
	else
		greet("world", 0x03);
	return 0;
}
